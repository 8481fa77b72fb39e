// Banco do Brasil CNAB 240 remittance: file and lot headers, segments P, Q, R (and S
// for titles sent by e-mail), lot and file trailers.
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/brasil/BancoBrasil.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

struct TVersaoLayout {
    int arquivo;
    int lote;
};

const TDescricaoRegistro& Descricao240(int i) {
    // Looked up once: every title writes three or four of them.
    static const auto kDescricoes = DescricoesDados::Registros(
        u"brasil", {u"HeaderArquivo240", u"HeaderLote240", u"SegmentoP", u"SegmentoQ", u"SegmentoR",
                    u"SegmentoS", u"TrailerLote240", u"TrailerArquivo240"});
    return *kDescricoes[i];
}
enum {
    kHeaderArquivo,
    kHeaderLote,
    kSegmentoP,
    kSegmentoQ,
    kSegmentoR,
    kSegmentoS,
    kTrailerLote,
    kTrailerArquivo
};

// The file version the bank accepts (030 unless another known one is chosen) and its lot version.
TVersaoLayout Versao(int arquivo) {
    for (const TVersaoLayout& v : TextosDados::Tabela<TVersaoLayout>(u"brasil", u"kVersoes"))
        if (v.arquivo == arquivo) return v;
    return TextosDados::Tabela<TVersaoLayout>(u"brasil", u"kVersoes")[0];
}

struct TCodigoMovimento {
    TVizeTipoOcorrencia tipo;
    const char* codigo;
};

QLatin1StringView CodigoMovimento(TVizeTipoOcorrencia tipo) {
    static const auto& kMovimentos = TextosDados::Tabela<TCodigoMovimento>(u"brasil", u"kMovimentos240");
    // A file's titles nearly all have one occurrence: the last answer is given again.
    thread_local TVizeTipoOcorrencia ultimo = TVizeTipoOcorrencia(-1);
    thread_local QLatin1StringView codigo;
    if (tipo == ultimo) return codigo;
    codigo = "01"_L1;
    for (const TCodigoMovimento& m : kMovimentos)
        if (m.tipo == tipo) {
            codigo = QLatin1StringView(m.codigo);
            break;
        }
    ultimo = tipo;
    return codigo;
}

struct TEspecie240 {
    const char* sigla;
    const char* codigo;
};

// The kind's code in place of its abbreviation; a code or an unknown kind stays as it is.
void TrocarEspecie(QString& especie) {
    static const TTabelaSiglas kEspecies = [] {
        TTabelaSiglas r;
        for (const TEspecie240& e : TextosDados::Tabela<TEspecie240>(u"brasil", u"kEspecies240"))
            r.Acrescentar(e.sigla, e.codigo);
        return r;
    }();
    if (const QString* codigo = kEspecies.Codigo(especie)) especie = *codigo;
}

QLatin1StringView EmissaoDistribuicao(TVizeResponEmissao emissao, bool email) {
    switch (emissao) {
    case tbBancoEmite:
        return email ? "13"_L1 : "11"_L1;
    case tbBancoReemite:
        return email ? "43"_L1 : "41"_L1;
    case tbBancoNaoReemite:
        return "52"_L1;
    default:
        return "22"_L1;
    }
}

// The characteristic's code of the title under its carteira (k, as a number).
QLatin1StringView CodigoCarteira(const TVizeTitulo& titulo, int k) {
    char carac;
    switch (titulo.CaracTitulo) {
    case tcVinculada:
        carac = '2';
        break;
    case tcCaucionada:
        carac = '3';
        break;
    case tcDescontada:
        carac = '4';
        break;
    case tcVendor:
        carac = '5';
        break;
    case tcDiretaEspecial:
        carac = '7';
        break;
    default:
        carac = '1';
    }
    static const char kCodigos[] = "01234567";
    const QLatin1StringView codigo(kCodigos + (carac - '0'), 1);
    if ((k == 11 || k == 12) && carac == '1') return codigo;
    if (((k == 11 || k == 17) && (carac == '2' || carac == '3')) || k == 31) return codigo;
    if (((k == 11 || k == 17) && carac == '4') || k == 51) return codigo;
    return "7"_L1;
}

TTextoCurto ZerosNosso() {
    TTextoCurto z;
    z.Repetir(u'0', 20);
    return z;
}

QString InscricaoCedente(const TVizeCedente& c) {
    return c.TipoInscricao() == pJuridica ? u"2"_s : u"1"_s;
}

} // namespace

bool TVizeBancoBrasil::SoBrancos(const QStringList& textos) {
    for (const QString& texto : textos)
        for (const QChar c : texto)
            if (!c.isSpace()) return false;
    return true;
}

QString TVizeBancoBrasil::NossoNumeroDaRemessa(TVizeTitulo& titulo) {
    QString nosso = titulo.NossoNumeroArmazenado();
    // Any digit but zero (nearly every title): as stored, without asking the bank its size.
    for (const QChar c : std::as_const(nosso))
        if (c != u'0') return nosso;
    return nosso.isEmpty() ? nosso : titulo.NossoNumero();
}

QString TVizeBancoBrasil::GerarRegistroHeader240(int NumeroRemessa) {
    QStringList entradas;
    TSaidaRemessa saida(entradas);
    GravarHeader240(NumeroRemessa, saida);
    return entradas.constLast();
}

void TVizeBancoBrasil::GravarHeader240(int NumeroRemessa, TSaidaRemessa& saida) {
    fQtMsg = 0; // a remittance left half-built must not shift the next one's numbering
    fSequencia = 0;
    const TVizeBoleto& boleto = VIZeBoleto();
    const TVizeCedente& c = Cedente();
    const TVersaoLayout versao = Versao(fpLayoutVersaoArquivo);
    const QString carteira =
        boleto.ListadeBoletos().Count() > 0 ? boleto.ListadeBoletos()[0]->Carteira() : QString();
    const QString documento = OnlyNumber(c.CNPJCPF());
    const QString convenio = ConvenioCedente();
    const QString modalidade = QString(c.Modalidade).remove(u' ');
    const QString agencia = OnlyNumber(c.Agencia());
    const QString& agenciaDigito = c.AgenciaDigito;
    const QString conta = OnlyNumber(c.Conta());
    const QString& contaDigito = c.ContaDigito;
    const QDateTime agora = AgoraBoleto();
    const QString hoje = DataCNAB(agora.date());

    const QString nome = CampoA(TextoSemAcento(c.Nome).toUpper(), 30);
    TRegistroCNAB arquivo(Descricao240(kHeaderArquivo));
    arquivo << fpNumero << InscricaoCedente(c) << documento << convenio << carteira << modalidade << agencia
            << agenciaDigito << conta << contaDigito << nome << fpNome.toUpper() << hoje
            << agora.time().toString(u"HHmmss"_s) << NumeroRemessa << versao.arquivo
            << (versao.arquivo == 30 ? u"CSP000"_s : QString());
    TRegistroCNAB lote(Descricao240(kHeaderLote));
    lote << fpNumero << versao.lote << InscricaoCedente(c) << documento << convenio << carteira << modalidade
         << (boleto.Homologacao ? u"TS"_s : QString()) << agencia << agenciaDigito << conta << contaDigito
         << c.Nome << NumeroRemessa << hoje;
    saida.NovaEntrada();
    saida.Acrescentar(arquivo);
    saida.Acrescentar(lote);
}

QString TVizeBancoBrasil::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    QStringList entradas;
    TSaidaRemessa saida(entradas);
    GravarTransacao240(*ATitulo, CedenteRemessa(), saida);
    return entradas.constLast();
}

// What a title's P, Q and R segments write besides its own texts, amounts and dates: the codes
// (the fixed values of the records' models) and the dates that depend on them.
struct TVizeBancoBrasil::TCodigos240 {
    int carteira;
    QLatin1StringView movimento, codigoCarteira, emissao, aceite, desconto, protesto, tipoSacado,
        tipoAvalista, codigoMulta;
    QStringView codigoMora, diasBaixa, especie;
    bool email, multa;
    const QDate *dataMora, *dataDesconto, *dataDesconto2, *dataDesconto3, *dataMulta;
    char codigoDesconto, textoProtesto[3];
    TTextoCurto diasBaixaTexto;
};

namespace {

const QDate kSemData;

} // namespace

// The codes of the title; the kind's abbreviation becomes its code and an empty interest code
// the one of the title's interest, in the title, as the bank's files always had them.
void TVizeBancoBrasil::Codigos240(TVizeTitulo& t, const TVizeCedente& c, TCodigos240& d) {
    d.carteira = TVizeBancoBrasil::NumeroCarteira(t.Carteira());
    d.movimento = CodigoMovimento(t.OcorrenciaOriginal.Tipo);
    TrocarEspecie(t.EspecieDoc);
    d.email = t.CarteiraEnvio == tceBancoEmail;

    // Protest or negativação: code and days.
    char codigoProtesto;
    int diasProtesto = t.DiasDeProtesto();
    switch (t.CodigoNegativacao) {
    case cnProtestarCorrido:
        codigoProtesto = '1';
        break;
    case cnProtestarUteis:
        codigoProtesto = '2';
        break;
    case cnNaoProtestar:
        codigoProtesto = '3';
        break;
    case cnNegativar:
        codigoProtesto = '8';
        diasProtesto = t.DiasDeNegativacao();
        break;
    default:
        codigoProtesto = t.TipoDiasProtesto() == diUteis ? '2' : '1';
    }
    d.textoProtesto[0] = '3', d.textoProtesto[1] = '0', d.textoProtesto[2] = '0';
    if (codigoProtesto != '3' && diasProtesto > 0) {
        const TTextoCurto dias = CampoZCurto(diasProtesto, 2);
        d.textoProtesto[0] = codigoProtesto;
        d.textoProtesto[1] = char(dias.Vista()[0].unicode());
        d.textoProtesto[2] = char(dias.Vista()[1].unicode());
    }
    d.protesto = QLatin1StringView(d.textoProtesto, 3);

    if (t.CodigoMora().isEmpty()) t.SetCodigoMora(t.ValorMoraJuros > 0 ? u"1"_s : u"3"_s);
    d.dataMora = (t.ValorMoraJuros > 0 && t.DataMoraJuros.isValid()) ? &t.DataMoraJuros : &kSemData;

    d.dataDesconto = &kSemData;
    if (t.ValorDesconto > 0 && t.DataDesconto.isValid()) {
        d.codigoDesconto = t.TipoDesconto == tdPercentualAteDataInformada ? '2' : '1';
        d.dataDesconto = &t.DataDesconto;
    } else {
        d.codigoDesconto = t.ValorDesconto > 0 ? '3' : '0';
    }
    d.desconto = QLatin1StringView(&d.codigoDesconto, 1);
    d.dataDesconto2 = (t.ValorDesconto2 > 0 && t.DataDesconto2.isValid() && t.DataDesconto2 > t.DataDesconto)
                          ? &t.DataDesconto2
                          : &kSemData;
    d.dataDesconto3 = (t.ValorDesconto3 > 0 && t.DataDesconto3.isValid() && t.DataDesconto3 > t.DataDesconto2)
                          ? &t.DataDesconto3
                          : &kSemData;

    d.diasBaixa = u"   ";
    if (d.movimento == "01"_L1) {
        const QDate limite = qMax(t.DataLimitePagto, t.DataBaixa);
        d.diasBaixa = u"000";
        if (limite.isValid() && limite > t.Vencimento()) {
            d.diasBaixaTexto = CampoZCurto(t.Vencimento().daysTo(limite), 3);
            d.diasBaixa = d.diasBaixaTexto.Vista();
        }
    }

    d.codigoCarteira = CodigoCarteira(t, d.carteira);
    d.emissao = EmissaoDistribuicao(c.ResponEmissao, d.email);
    d.aceite = t.Aceite == atSim ? "A"_L1 : "N"_L1;
    d.codigoMora = Aparado(t.CodigoMora());
    d.especie = t.EspecieDoc;

    const TVizeSacado& s = std::as_const(t).Frio().Sacado;
    d.tipoSacado = s.Pessoa == pJuridica ? "2"_L1 : "1"_L1;
    d.tipoAvalista = s.SacadoAvalista.Pessoa == pJuridica
                         ? "2"_L1
                         : (Aparado(s.SacadoAvalista.CNPJCPF).isEmpty() ? "0"_L1 : "1"_L1);
    d.multa = t.PercentualMulta > 0;
    d.codigoMulta = d.multa ? (t.MultaValorFixo ? "1"_L1 : "2"_L1) : "0"_L1;
    d.dataMulta = d.multa ? &t.DataMulta : &kSemData;
}

// The records of the titles whose codes are the models' written straight into the file's
// bytes: the three models (with their CR LF, no date written) copied at once, then each field a
// title varies in at its place.
struct TVizeBancoBrasil::TDireto240 {
    enum { kP = 28, kQ = 14, kR = 13 }; // the values each segment takes
    bool usavel = false;                // the descriptions are the ones this writer knows
    bool pronto = false;                // the models are there
    bool convenio7 = false;             // the nosso número is the convênio's 7 digits and 10 of the title's
    char convenio[7];
    // The codes as 32 bytes at fixed places (the texts of a variable size after their length),
    // so that a title's compare with the models' at once; false when a code is longer than its
    // place or beyond Latin-1 (those titles are written the general way).
    struct TChave {
        quint64 bytes[4];

        bool Montar(const TCodigos240& d) {
            // The others have their sizes by construction (one character, two for the
            // distribution, three for protest and write-off).
            if (d.movimento.size() != 2 || d.codigoMora.size() > 3 || d.especie.size() > 11) return false;
            char b[32] = {d.movimento[0].toLatin1(),
                          d.movimento[1].toLatin1(),
                          d.codigoCarteira[0].toLatin1(),
                          d.emissao[0].toLatin1(),
                          d.emissao[1].toLatin1(),
                          d.aceite[0].toLatin1(),
                          d.desconto[0].toLatin1(),
                          d.protesto[0].toLatin1(),
                          d.protesto[1].toLatin1(),
                          d.protesto[2].toLatin1(),
                          0,
                          0,
                          0,
                          d.tipoSacado[0].toLatin1(),
                          d.tipoAvalista[0].toLatin1(),
                          d.codigoMulta[0].toLatin1()};
            char16_t fora = 0;
            auto copiar = [&](char* p, QStringView texto) {
                for (qsizetype i = 0; i < texto.size(); ++i) {
                    fora |= texto[i].unicode();
                    p[i] = char(texto[i].unicode());
                }
            };
            copiar(b + 10, d.diasBaixa);
            b[16] = char(d.codigoMora.size());
            copiar(b + 17, d.codigoMora);
            b[20] = char(d.especie.size());
            copiar(b + 21, d.especie);
            std::memcpy(bytes, b, sizeof bytes);
            return fora <= 0xff;
        }
        bool operator==(const TChave& outra) const {
            return ((bytes[0] ^ outra.bytes[0]) | (bytes[1] ^ outra.bytes[1]) | (bytes[2] ^ outra.bytes[2]) |
                    (bytes[3] ^ outra.bytes[3])) == 0;
        }
    };

    TCampoCNAB p[kP], q[kQ], r[kR];
    TChave chave;
    char modelos[3 * 242];

    TDireto240(const TDescricaoRegistro& dp, const TDescricaoRegistro& dq, const TDescricaoRegistro& dr,
               const QString& convenioCedente, bool api) {
        if (dp.QuantidadeValores() != kP || dq.QuantidadeValores() != kQ || dr.QuantidadeValores() != kR ||
            dp.Largura() != 240 || dq.Largura() != 240 || dr.Largura() != 240)
            return;
        std::copy_n(dp.Variaveis().data(), kP, p);
        std::copy_n(dq.Variaveis().data(), kQ, q);
        std::copy_n(dr.Variaveis().data(), kR, r);
        // The sequences of five digits, the address left-aligned among blanks.
        for (const TCampoCNAB* campo : {&p[1], &q[1], &r[1]})
            if (campo->formato != TFormatoCampo::N || campo->Largura() != 5) return;
        if (q[6].formato != TFormatoCampo::A) return;
        usavel = true;
        convenio7 = !api && convenioCedente.size() == 7 && p[7].formato == TFormatoCampo::A &&
                    p[7].Largura() >= 17 &&
                    CampoBytes::CopiarAscii(convenio, QStringView(convenioCedente).utf16(), 7);
    }

    // The lot's sequence of the last record written, as its five digits: counted on in place.
    int sequencia = -1;
    char digitosSequencia[5];

    // The sequences of a title's three records after the lot's `anterior`; false beyond five digits.
    bool Sequencias(int anterior, char* p, char* q, char* r) {
        if (anterior < 0 || anterior > 99999 - 3) return false;
        if (anterior != sequencia)
            for (int i = 4, v = anterior; i >= 0; --i, v /= 10)
                digitosSequencia[i] = char('0' + v % 10);
        for (char* registro : {p, q, r}) {
            int i = 4;
            for (; digitosSequencia[i] == '9'; --i)
                digitosSequencia[i] = '0';
            ++digitosSequencia[i];
            std::memcpy(registro, digitosSequencia, 5);
        }
        sequencia = anterior + 3;
        return true;
    }

    // The P segment's 17 characters of the title's nosso número, when it is the plain case.
    bool NossoSimples(const TVizeTitulo& t, char* nosso) const;

    // The models of the title just written the general way, when its records became them.
    void Tomar(const TChave& chaveTitulo, const std::vector<TModeloRegistro>& registros,
               const TChaveModelo& chaveP, const TChaveModelo& chaveQ, const TChaveModelo& chaveR) {
        const char* const bytes[] = {registros[0].Bytes(chaveP), registros[1].Bytes(chaveQ),
                                     registros[2].Bytes(chaveR)};
        if (!usavel || !bytes[0] || !bytes[1] || !bytes[2]) return;
        for (int i = 0; i < 3; ++i) {
            char* const m = modelos + 242 * i;
            std::memcpy(m, bytes[i], 240);
            m[240] = '\r';
            m[241] = '\n';
        }
        // No date until the title gives one.
        for (const int i : {12, 16, 18, 21})
            CampoBytes::Data(modelos, p[i], {});
        for (const int i : {4, 7, 10})
            CampoBytes::Data(modelos + 484, r[i], {});
        chave = chaveTitulo;
        pronto = true;
    }
};

namespace {

QStringView PrimeiraMensagem(const TVizeTitulo& titulo) {
    const QStringList& mensagem = titulo.Frio().Mensagem;
    return TVizeBancoBrasil::SoBrancos(mensagem) ? QStringView() : QStringView(mensagem.front());
}

} // namespace

void TVizeBancoBrasil::NossoNumeroCampo240(TVizeTitulo& t, const TCedenteRemessa& cedente,
                                           TTextoCurto& nossoNumero, char16_t& digito, qsizetype& digitos) {
    // The bank numbers the titles it issues itself.
    const int carteira = NumeroCarteira(t.Carteira());
    const bool carteiraBanco = carteira == 11 || carteira == 31 || carteira == 51 || carteira == 12 ||
                               carteira == 15 || carteira == 17;
    const QString nosso = NossoNumeroDaRemessa(t);
    const bool bancoNumera =
        carteiraBanco && Cedente().ResponEmissao != tbCliEmite && StrToInt64Def(nosso, 0) == 0;
    const int maximo = bancoNumera ? 0 : TamanhoNossoNumeroRemessa(cedente, t.Carteira(), nosso);
    nossoNumero =
        bancoNumera ? ZerosNosso() : NossoNumeroCompleto(cedente.convenio, nosso, t.Carteira(), maximo);
    digitos = 0;
    const qsizetype tamanho = cedente.convenio.size();
    if (bancoNumera) {
        digito = u' ';
        digitos = 1;
    } else if (tamanho != 7 && (tamanho != 6 || maximo != 17)) {
        digito = DigitoNossoNumero(nossoNumero.Vista());
        digitos = 1;
    }
}

bool TVizeBancoBrasil::TDireto240::NossoSimples(const TVizeTitulo& t, char* nosso) const {
    // A stored number of up to 10 plain digits, not all zeros, under a carteira (nearly every
    // title): as stored, never the bank's to number, nor a size to ask for.
    const QString& armazenado = t.NossoNumeroArmazenado();
    const qsizetype n = armazenado.size();
    if (!convenio7 || n == 0 || n > 10 ||
        std::all_of(t.Carteira().cbegin(), t.Carteira().cend(), [](QChar c) { return c == u' '; }))
        return false;
    // The convênio's 7 digits and the last 10 of the number, zeros before a shorter one.
    std::memcpy(nosso, convenio, 7);
    std::memset(nosso + 7, '0', 10);
    return CampoBytes::CopiarDigitos(nosso + 17 - n, QStringView(armazenado).utf16(), int(n)) &&
           std::memcmp(nosso + 7, "0000000000", 10) != 0;
}

void TVizeBancoBrasil::GravarTransacao240(TVizeTitulo& t, const TCedenteRemessa& cedente,
                                          TSaidaRemessa& saida, TDireto240* direto) {
    const TVizeCedente& c = Cedente();
    // Nosso número and its digit first: they may raise.
    char nossoSimples[17];
    const bool simples = direto && direto->NossoSimples(t, nossoSimples);
    TTextoCurto nossoNumero;
    char16_t digito[1];
    qsizetype digitos = 0;
    if (!simples) NossoNumeroCampo240(t, cedente, nossoNumero, digito[0], digitos);
    TCodigos240 d;
    Codigos240(t, c, d);
    TDireto240::TChave chave;
    const bool chaveValida = direto && !d.email && chave.Montar(d);
    if (chaveValida && direto->pronto && chave == direto->chave &&
        GravarDireto240(t, d, simples ? nossoSimples : nullptr, QStringView(nossoNumero.Vista()),
                        QStringView(digito, digitos), *direto, saida))
        return;
    if (simples) NossoNumeroCampo240(t, cedente, nossoNumero, digito[0], digitos);

    auto valor = [](double v) { return TValorCNAB{v > 0 ? v : 0, 15}; };
    auto inicio = [&](TRegistroCNAB& r) { r << Fixo(fpNumero) << ++fSequencia << Fixo(d.movimento); };
    // Fields fixed for the file, or by the codes of the segment's key.
    if (cedente.modelos240.empty())
        for (const int i : {kSegmentoP, kSegmentoQ, kSegmentoR})
            cedente.modelos240.emplace_back(Descricao240(i));

    TChaveModelo chaveP;
    chaveP << d.movimento << d.codigoCarteira << d.emissao << t.EspecieDoc << d.aceite << d.codigoMora
           << d.desconto << d.protesto << d.diasBaixa;
    TRegistroCNAB p(cedente.modelos240[0], chaveP);
    inicio(p);
    p << Fixo(cedente.agencia) << Fixo(c.AgenciaDigito) << Fixo(cedente.conta) << Fixo(c.ContaDigito)
      << Juntos(nossoNumero.Vista(), QStringView(digito, digitos)) << Fixo(d.codigoCarteira)
      << Fixo(cedente.tipoDocumento) << Fixo(d.emissao) << t.NumeroDocumento << TDataCNAB{t.Vencimento()}
      << TValorCNAB{t.ValorDocumento(), 15} << Fixo(t.EspecieDoc) << Fixo(d.aceite)
      << TDataCNAB{t.DataDocumento} << Fixo(d.codigoMora) << TDataCNAB{*d.dataMora} << valor(t.ValorMoraJuros)
      << Fixo(d.desconto) << TDataCNAB{*d.dataDesconto} << valor(t.ValorDesconto)
      << TValorCNAB{t.ValorIOF, 15} << TValorCNAB{t.ValorAbatimento, 15} << t.SeuNumero << Fixo(d.protesto)
      << Fixo(d.diasBaixa);

    const TVizeSacado& s = t.Frio().Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    TChaveModelo chaveQ;
    chaveQ << d.movimento << d.tipoSacado << d.tipoAvalista;
    TRegistroCNAB q(cedente.modelos240[1], chaveQ);
    inicio(q);
    q << Fixo(d.tipoSacado) << TDigitosCNAB{s.CNPJCPF} << s.NomeSacado
      << Juntos(s.Logradouro, u" ", s.Numero, u" ", s.Complemento) << s.Bairro << TDigitosCNAB{s.CEP}
      << s.Cidade << s.UF << Fixo(d.tipoAvalista) << TDigitosCNAB{a.CNPJCPF} << a.NomeAvalista;

    TChaveModelo chaveR;
    chaveR << d.movimento << d.desconto << d.codigoMulta;
    TRegistroCNAB r(cedente.modelos240[2], chaveR);
    inicio(r);
    r << Fixo(d.desconto) << TDataCNAB{*d.dataDesconto2} << valor(t.ValorDesconto2) << Fixo(d.desconto)
      << TDataCNAB{*d.dataDesconto3} << valor(t.ValorDesconto3) << Fixo(d.codigoMulta)
      << TDataCNAB{*d.dataMulta} << valor(t.PercentualMulta) << PrimeiraMensagem(t);

    saida.NovaEntrada();
    saida.Acrescentar(p);
    saida.Acrescentar(q);
    saida.Acrescentar(r);
    if (chaveValida) direto->Tomar(chave, cedente.modelos240, chaveP, chaveQ, chaveR);
    if (!d.email) return;
    TRegistroCNAB e(Descricao240(kSegmentoS));
    inicio(e);
    e << s.Email;
    ++fQtMsg;
    saida.Acrescentar(e);
}

bool TVizeBancoBrasil::GravarDireto240(const TVizeTitulo& t, const TCodigos240& d, const char* nossoSimples,
                                       QStringView nossoNumero, QStringView digito, TDireto240& direto,
                                       TSaidaRemessa& saida) {
    char* const p = saida.ReservarBytes(3 * 242);
    char* const q = p + 242;
    char* const r = p + 484;
    std::memcpy(p, direto.modelos, 3 * 242);
    const TCampoCNAB* const cp = direto.p;
    const TCampoCNAB* const cq = direto.q;
    const TCampoCNAB* const cr = direto.r;
    using namespace CampoBytes;
    auto data = [](char* registro, const TCampoCNAB& campo, const QDate& valor) {
        return !valor.isValid() || Data(registro, campo, {valor});
    };
    auto valor = [](char* registro, const TCampoCNAB& campo, double v) {
        return !(v > 0) || Valor(registro, campo, {v, 15});
    };
    auto qualquer = [](char* registro, const TCampoCNAB& campo, double v) {
        return v == 0 || Valor(registro, campo, {v, 15});
    };

    bool ascii = direto.Sequencias(fSequencia, p + cp[1].de - 1, q + cq[1].de - 1, r + cr[1].de - 1);
    ascii = (nossoSimples ? (std::memcpy(p + cp[7].de - 1, nossoSimples, 17), true)
                          : Partes(p, cp[7], Juntos(nossoNumero, digito))) &&
            ascii;
    ascii = Texto(p, cp[11], t.NumeroDocumento) && ascii;
    ascii = data(p, cp[12], t.Vencimento()) && ascii;
    ascii = qualquer(p, cp[13], t.ValorDocumento()) && ascii;
    ascii = data(p, cp[16], t.DataDocumento) && ascii;
    ascii = data(p, cp[18], *d.dataMora) && ascii;
    ascii = valor(p, cp[19], t.ValorMoraJuros) && ascii;
    ascii = data(p, cp[21], *d.dataDesconto) && ascii;
    ascii = valor(p, cp[22], t.ValorDesconto) && ascii;
    ascii = qualquer(p, cp[23], t.ValorIOF) && ascii;
    ascii = qualquer(p, cp[24], t.ValorAbatimento) && ascii;
    ascii = Texto(p, cp[25], t.SeuNumero) && ascii;

    const TVizeTituloFrio& frio = std::as_const(t).Frio();
    const TVizeSacado& s = frio.Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    Digitos(q, cq[4], s.CNPJCPF);
    ascii = Texto(q, cq[5], s.NomeSacado) && ascii;
    {
        // Street, number and complement, a blank between them (the field's own), cut to the field.
        char* e = q + cq[6].de - 1;
        qsizetype resta = cq[6].Largura();
        for (const QString* parte : {&s.Logradouro, &s.Numero, &s.Complemento}) {
            const qsizetype k = qMin(parte->size(), resta);
            ascii = CopiarAscii(e, QStringView(*parte).utf16(), int(k)) && ascii;
            resta -= k + 1;
            if (resta <= 0) break;
            e += k + 1;
        }
    }
    ascii = Texto(q, cq[7], s.Bairro) && ascii;
    Digitos(q, cq[8], s.CEP);
    ascii = Texto(q, cq[9], s.Cidade) && ascii;
    ascii = Texto(q, cq[10], s.UF) && ascii;
    if (!a.CNPJCPF.isEmpty()) Digitos(q, cq[12], a.CNPJCPF); // nearly every title has no guarantor
    ascii = Texto(q, cq[13], a.NomeAvalista) && ascii;

    ascii = data(r, cr[4], *d.dataDesconto2) && ascii;
    ascii = valor(r, cr[5], t.ValorDesconto2) && ascii;
    ascii = data(r, cr[7], *d.dataDesconto3) && ascii;
    ascii = valor(r, cr[8], t.ValorDesconto3) && ascii;
    ascii = data(r, cr[10], *d.dataMulta) && ascii;
    ascii = valor(r, cr[11], t.PercentualMulta) && ascii;
    if (!frio.Mensagem.isEmpty()) ascii = Texto(r, cr[12], PrimeiraMensagem(t)) && ascii;

    if (!ascii) {
        // A character beyond printable ASCII: the records as the general writer makes them.
        saida.Devolver(3 * 242);
        return false;
    }
    fSequencia += 3;
    saida.NovaEntrada();
    return true;
}

QString TVizeBancoBrasil::GerarRegistroTrailler240(QStringList& ARemessa) {
    QStringList entradas;
    TSaidaRemessa saida(entradas);
    GravarTrailler240(int(ARemessa.size()), saida);
    return entradas.constLast();
}

void TVizeBancoBrasil::GravarTrailler240(int entradas, TSaidaRemessa& saida) {
    TRegistroCNAB lote(Descricao240(kTrailerLote));
    lote << fpNumero << 3 * entradas + fQtMsg - 1;
    TRegistroCNAB arquivo(Descricao240(kTrailerArquivo));
    arquivo << fpNumero << 3 * entradas + fQtMsg + 1;
    fQtMsg = 0;
    fSequencia = 0;
    saida.NovaEntrada();
    saida.Acrescentar(lote);
    saida.Acrescentar(arquivo);
}

TVizeBancoBrasil::TCedenteRemessa TVizeBancoBrasil::CedenteRemessa() {
    const TVizeCedente& c = Cedente();
    return {OnlyNumber(c.Agencia()),
            OnlyNumber(c.Conta()),
            OnlyNumber(c.CNPJCPF()),
            c.Conta().right(8),
            ConvenioCedente(),
            QString(c.Convenio).remove(u' '),
            QString(c.Modalidade).remove(u' '),
            TipoDocumentoCedenteRemessa(),
            {},
            {},
            {},
            {}};
}

bool TVizeBancoBrasil::GravarRemessa(int NumeroRemessa, TSaidaRemessa& ASaida) {
    const TVizeBoleto& boleto = VIZeBoleto();
    const TCedenteRemessa cedente = CedenteRemessa();
    const auto& titulos = boleto.ListadeBoletos();
    const int n = titulos.Count();
    // The titles and their texts lie apart in memory, beyond the caches of a large file: the
    // next ones are asked for ahead, each title's object, then its payer's, then their texts.
    auto linhas = [](const void* inicio, std::size_t tamanho) {
        const char* const p = static_cast<const char*>(inicio);
        for (std::size_t i = 0; i < tamanho; i += 64)
            __builtin_prefetch(p + i);
    };
    auto adiantar = [&titulos, n, &linhas](int i) {
        if (i + 6 < n) linhas(titulos[i + 6], sizeof(TVizeTitulo));
        if (i + 4 < n) linhas(&std::as_const(*titulos[i + 4]).Frio(), sizeof(TVizeTituloFrio));
        if (i + 2 < n) {
            const TVizeTitulo& t = *titulos[i + 2];
            const TVizeSacado& s = t.Frio().Sacado;
            for (const QString* texto : {&t.NumeroDocumento, &t.SeuNumero, &t.NossoNumeroArmazenado(),
                                         &t.Carteira(), &t.EspecieDoc, &t.CodigoMora(), &s.NomeSacado,
                                         &s.CNPJCPF, &s.Logradouro, &s.Numero, &s.Cidade, &s.UF, &s.CEP})
                __builtin_prefetch(texto->constData());
        }
    };
    if (boleto.LayoutRemessa == c240) {
        GravarHeader240(NumeroRemessa, ASaida);
        TDireto240 direto(Descricao240(kSegmentoP), Descricao240(kSegmentoQ), Descricao240(kSegmentoR),
                          cedente.convenio, EhAPI());
        TDireto240* const emBytes = ASaida.EmBytes() ? &direto : nullptr;
        for (int i = 0; i < n; ++i) {
            adiantar(i);
            GravarTransacao240(*titulos[i], cedente, ASaida, emBytes);
        }
        GravarTrailler240(ASaida.Entradas(), ASaida);
    } else {
        GravarHeader400(NumeroRemessa, ASaida);
        for (int i = 0; i < n; ++i) {
            adiantar(i);
            GravarTransacao400(*titulos[i], cedente, ASaida);
        }
        GravarTrailler400(ASaida);
    }
    return true;
}

} // namespace qelt::collection
