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

namespace {

QStringView PrimeiraMensagem(const TVizeTitulo& titulo) {
    const QStringList& mensagem = titulo.Frio().Mensagem;
    return TVizeBancoBrasil::SoBrancos(mensagem) ? QStringView() : QStringView(mensagem.front());
}

} // namespace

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

void TVizeBancoBrasil::GravarTransacao240(TVizeTitulo& t, const TCedenteRemessa& cedente,
                                          TSaidaRemessa& saida) {
    const TVizeCedente& c = Cedente();

    // Nosso número and its digit; the bank numbers titles it issues itself.
    const int carteira = NumeroCarteira(t.Carteira());
    const bool carteiraBanco = carteira == 11 || carteira == 31 || carteira == 51 || carteira == 12 ||
                               carteira == 15 || carteira == 17;
    const QString nosso = NossoNumeroDaRemessa(t);
    const bool bancoNumera = carteiraBanco && c.ResponEmissao != tbCliEmite && StrToInt64Def(nosso, 0) == 0;
    const int maximo = bancoNumera ? 0 : TamanhoNossoNumeroRemessa(cedente, t.Carteira(), nosso);
    const TTextoCurto nossoNumero =
        bancoNumera ? ZerosNosso() : NossoNumeroCompleto(cedente.convenio, nosso, t.Carteira(), maximo);
    char16_t digito[1];
    qsizetype digitos = 0;
    const qsizetype tamanho = cedente.convenio.size();
    if (bancoNumera)
        digito[digitos++] = u' ';
    else if (tamanho != 7 && (tamanho != 6 || maximo != 17))
        digito[digitos++] = DigitoNossoNumero(nossoNumero.Vista());

    const QLatin1StringView movimento = CodigoMovimento(t.OcorrenciaOriginal.Tipo);
    TrocarEspecie(t.EspecieDoc);
    const bool email = t.CarteiraEnvio == tceBancoEmail;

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
    char protesto[3] = {'3', '0', '0'};
    if (codigoProtesto != '3' && diasProtesto > 0) {
        const TTextoCurto dias = CampoZCurto(diasProtesto, 2);
        protesto[0] = codigoProtesto;
        protesto[1] = char(dias.Vista()[0].unicode());
        protesto[2] = char(dias.Vista()[1].unicode());
    }

    if (t.CodigoMora().isEmpty()) t.SetCodigoMora(t.ValorMoraJuros > 0 ? u"1"_s : u"3"_s);
    const QDate semData;
    const QDate& dataMora = (t.ValorMoraJuros > 0 && t.DataMoraJuros.isValid()) ? t.DataMoraJuros : semData;

    char codigoDesconto;
    const QDate* dataDesconto = &semData;
    if (t.ValorDesconto > 0 && t.DataDesconto.isValid()) {
        codigoDesconto = t.TipoDesconto == tdPercentualAteDataInformada ? '2' : '1';
        dataDesconto = &t.DataDesconto;
    } else {
        codigoDesconto = t.ValorDesconto > 0 ? '3' : '0';
    }
    const QDate& dataDesconto2 =
        (t.ValorDesconto2 > 0 && t.DataDesconto2.isValid() && t.DataDesconto2 > t.DataDesconto)
            ? t.DataDesconto2
            : semData;
    const QDate& dataDesconto3 =
        (t.ValorDesconto3 > 0 && t.DataDesconto3.isValid() && t.DataDesconto3 > t.DataDesconto2)
            ? t.DataDesconto3
            : semData;

    TTextoCurto diasBaixaTexto;
    QStringView diasBaixa = u"   ";
    if (movimento == "01"_L1) {
        const QDate limite = qMax(t.DataLimitePagto, t.DataBaixa);
        diasBaixa = u"000";
        if (limite.isValid() && limite > t.Vencimento()) {
            diasBaixaTexto = CampoZCurto(t.Vencimento().daysTo(limite), 3);
            diasBaixa = diasBaixaTexto.Vista();
        }
    }

    auto valor = [](double v) { return TValorCNAB{v > 0 ? v : 0, 15}; };
    auto inicio = [&](TRegistroCNAB& r) { r << Fixo(fpNumero) << ++fSequencia << Fixo(movimento); };
    const QLatin1StringView desconto(&codigoDesconto, 1);
    // Fields fixed for the file, or by the codes of the segment's key.
    if (cedente.modelos240.empty())
        for (const int i : {kSegmentoP, kSegmentoQ, kSegmentoR})
            cedente.modelos240.emplace_back(Descricao240(i));

    const QLatin1StringView codigoCarteira = CodigoCarteira(t, carteira);
    const QLatin1StringView emissao = EmissaoDistribuicao(c.ResponEmissao, email);
    const QLatin1StringView aceite = t.Aceite == atSim ? "A"_L1 : "N"_L1;
    const QStringView codigoMora = Aparado(t.CodigoMora());
    const QLatin1StringView protestoCampo(protesto, 3);
    TChaveModelo chaveP;
    chaveP << movimento << codigoCarteira << emissao << t.EspecieDoc << aceite << codigoMora << desconto
           << protestoCampo << diasBaixa;
    TRegistroCNAB p(cedente.modelos240[0], chaveP);
    inicio(p);
    p << Fixo(cedente.agencia) << Fixo(c.AgenciaDigito) << Fixo(cedente.conta) << Fixo(c.ContaDigito)
      << Juntos(nossoNumero.Vista(), QStringView(digito, digitos)) << Fixo(codigoCarteira)
      << Fixo(cedente.tipoDocumento) << Fixo(emissao) << t.NumeroDocumento << TDataCNAB{t.Vencimento()}
      << TValorCNAB{t.ValorDocumento(), 15} << Fixo(t.EspecieDoc) << Fixo(aceite)
      << TDataCNAB{t.DataDocumento} << Fixo(codigoMora) << TDataCNAB{dataMora} << valor(t.ValorMoraJuros)
      << Fixo(desconto) << TDataCNAB{*dataDesconto} << valor(t.ValorDesconto) << TValorCNAB{t.ValorIOF, 15}
      << TValorCNAB{t.ValorAbatimento, 15} << t.SeuNumero << Fixo(protestoCampo) << Fixo(diasBaixa);

    const TVizeSacado& s = t.Frio().Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    const QLatin1StringView tipoSacado = s.Pessoa == pJuridica ? "2"_L1 : "1"_L1;
    const QLatin1StringView tipoAvalista =
        a.Pessoa == pJuridica ? "2"_L1 : (Aparado(a.CNPJCPF).isEmpty() ? "0"_L1 : "1"_L1);
    TChaveModelo chaveQ;
    chaveQ << movimento << tipoSacado << tipoAvalista;
    TRegistroCNAB q(cedente.modelos240[1], chaveQ);
    inicio(q);
    q << Fixo(tipoSacado) << TDigitosCNAB{s.CNPJCPF} << s.NomeSacado
      << Juntos(s.Logradouro, u" ", s.Numero, u" ", s.Complemento) << s.Bairro << TDigitosCNAB{s.CEP}
      << s.Cidade << s.UF << Fixo(tipoAvalista) << TDigitosCNAB{a.CNPJCPF} << a.NomeAvalista;

    const bool multa = t.PercentualMulta > 0;
    const QLatin1StringView codigoMulta = multa ? (t.MultaValorFixo ? "1"_L1 : "2"_L1) : "0"_L1;
    TChaveModelo chaveR;
    chaveR << movimento << desconto << codigoMulta;
    TRegistroCNAB r(cedente.modelos240[2], chaveR);
    inicio(r);
    r << Fixo(desconto) << TDataCNAB{dataDesconto2} << valor(t.ValorDesconto2) << Fixo(desconto)
      << TDataCNAB{dataDesconto3} << valor(t.ValorDesconto3) << Fixo(codigoMulta)
      << TDataCNAB{multa ? t.DataMulta : semData} << valor(t.PercentualMulta) << PrimeiraMensagem(t);

    saida.NovaEntrada();
    saida.Acrescentar(p);
    saida.Acrescentar(q);
    saida.Acrescentar(r);
    if (!email) return;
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
    // The titles and their texts lie apart in memory: the next ones are asked for ahead.
    auto adiantar = [&titulos, n](int i) {
        if (i + 3 < n) __builtin_prefetch(titulos[i + 3]);
        if (i + 2 < n) __builtin_prefetch(&std::as_const(*titulos[i + 2]).Frio());
        if (i + 1 < n) {
            const TVizeTitulo& t = *titulos[i + 1];
            const TVizeSacado& s = t.Frio().Sacado;
            for (const QString* texto : {&t.NumeroDocumento, &t.SeuNumero, &s.NomeSacado, &s.CNPJCPF,
                                         &s.Logradouro, &s.Numero, &s.Cidade, &s.UF, &s.CEP})
                __builtin_prefetch(texto->constData());
        }
    };
    if (boleto.LayoutRemessa == c240) {
        GravarHeader240(NumeroRemessa, ASaida);
        for (int i = 0; i < n; ++i) {
            adiantar(i);
            GravarTransacao240(*titulos[i], cedente, ASaida);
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
