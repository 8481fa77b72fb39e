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
    for (const TCodigoMovimento& m : kMovimentos)
        if (m.tipo == tipo) return QLatin1StringView(m.codigo);
    return "01"_L1;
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
// and the dates that depend on them.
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

    const TVizeSacado& s = std::as_const(t).Sacado;
    d.tipoSacado = s.Pessoa == pJuridica ? "2"_L1 : "1"_L1;
    d.tipoAvalista = s.SacadoAvalista.Pessoa == pJuridica
                         ? "2"_L1
                         : (Aparado(s.SacadoAvalista.CNPJCPF).isEmpty() ? "0"_L1 : "1"_L1);
    d.multa = t.PercentualMulta > 0;
    d.codigoMulta = d.multa ? (t.MultaValorFixo ? "1"_L1 : "2"_L1) : "0"_L1;
    d.dataMulta = d.multa ? &t.DataMulta : &kSemData;
}

namespace {

QStringView PrimeiraMensagem(const TVizeTitulo& titulo) {
    const QStringList& mensagem = titulo.Mensagem;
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

void TVizeBancoBrasil::GravarTransacao240(TVizeTitulo& t, const TCedenteRemessa& cedente,
                                          TSaidaRemessa& saida) {
    const TVizeCedente& c = Cedente();
    // Nosso número and its digit first: they may raise.
    TTextoCurto nossoNumero;
    char16_t digito[1];
    qsizetype digitos = 0;
    NossoNumeroCampo240(t, cedente, nossoNumero, digito[0], digitos);
    TCodigos240 d;
    Codigos240(t, c, d);

    auto valor = [](double v) { return TValorCNAB{v > 0 ? v : 0, 15}; };
    auto inicio = [&](TRegistroCNAB& r) { r << fpNumero << ++fSequencia << d.movimento; };

    TRegistroCNAB p(Descricao240(kSegmentoP));
    inicio(p);
    p << cedente.agencia << c.AgenciaDigito << cedente.conta << c.ContaDigito
      << Juntos(nossoNumero.Vista(), QStringView(digito, digitos)) << d.codigoCarteira
      << cedente.tipoDocumento << d.emissao << t.NumeroDocumento << TDataCNAB{t.Vencimento()}
      << TValorCNAB{t.ValorDocumento(), 15} << t.EspecieDoc << d.aceite << TDataCNAB{t.DataDocumento}
      << d.codigoMora << TDataCNAB{*d.dataMora} << valor(t.ValorMoraJuros) << d.desconto
      << TDataCNAB{*d.dataDesconto} << valor(t.ValorDesconto) << TValorCNAB{t.ValorIOF, 15}
      << TValorCNAB{t.ValorAbatimento, 15} << t.SeuNumero << d.protesto << d.diasBaixa;

    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    TRegistroCNAB q(Descricao240(kSegmentoQ));
    inicio(q);
    q << d.tipoSacado << TDigitosCNAB{s.CNPJCPF} << s.NomeSacado
      << Juntos(s.Logradouro, u" ", s.Numero, u" ", s.Complemento) << s.Bairro << TDigitosCNAB{s.CEP}
      << s.Cidade << s.UF << d.tipoAvalista << TDigitosCNAB{a.CNPJCPF} << a.NomeAvalista;

    TRegistroCNAB r(Descricao240(kSegmentoR));
    inicio(r);
    r << d.desconto << TDataCNAB{*d.dataDesconto2} << valor(t.ValorDesconto2) << d.desconto
      << TDataCNAB{*d.dataDesconto3} << valor(t.ValorDesconto3) << d.codigoMulta << TDataCNAB{*d.dataMulta}
      << valor(t.PercentualMulta) << PrimeiraMensagem(t);

    saida.NovaEntrada();
    saida.Acrescentar(p);
    saida.Acrescentar(q);
    saida.Acrescentar(r);
    if (!d.email) return;
    TRegistroCNAB e(Descricao240(kSegmentoS));
    inicio(e);
    e << s.Email;
    ++fQtMsg;
    saida.Acrescentar(e);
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
            {}};
}

bool TVizeBancoBrasil::GravarRemessa(int NumeroRemessa, TSaidaRemessa& ASaida) {
    const TVizeBoleto& boleto = VIZeBoleto();
    const TCedenteRemessa cedente = CedenteRemessa();
    const auto& titulos = boleto.ListadeBoletos();
    const int n = titulos.Count();
    if (boleto.LayoutRemessa == c240) {
        GravarHeader240(NumeroRemessa, ASaida);
        for (int i = 0; i < n; ++i)
            GravarTransacao240(*titulos[i], cedente, ASaida);
        GravarTrailler240(ASaida.Entradas(), ASaida);
    } else {
        GravarHeader400(NumeroRemessa, ASaida);
        for (int i = 0; i < n; ++i)
            GravarTransacao400(*titulos[i], cedente, ASaida);
        GravarTrailler400(ASaida);
    }
    return true;
}

} // namespace qelt::collection
