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

QString CodigoMovimento(TVizeTipoOcorrencia tipo) {
    static const auto& kMovimentos = TextosDados::Tabela<TCodigoMovimento>(u"brasil", u"kMovimentos240");
    for (const TCodigoMovimento& m : kMovimentos)
        if (m.tipo == tipo) return QString::fromLatin1(m.codigo);
    return u"01"_s;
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

QString EmissaoDistribuicao(TVizeResponEmissao emissao, bool email) {
    switch (emissao) {
    case tbBancoEmite:
        return email ? u"13"_s : u"11"_s;
    case tbBancoReemite:
        return email ? u"43"_s : u"41"_s;
    case tbBancoNaoReemite:
        return u"52"_s;
    default:
        return u"22"_s;
    }
}

QString CodigoCarteira(const TVizeTitulo& titulo) {
    QString carac;
    switch (titulo.CaracTitulo) {
    case tcVinculada:
        carac = u"2"_s;
        break;
    case tcCaucionada:
        carac = u"3"_s;
        break;
    case tcDescontada:
        carac = u"4"_s;
        break;
    case tcVendor:
        carac = u"5"_s;
        break;
    case tcDiretaEspecial:
        carac = u"7"_s;
        break;
    default:
        carac = u"1"_s;
    }
    const int k = StrToIntDef(titulo.Carteira(), 0);
    if ((k == 11 || k == 12) && carac == u"1") return carac;
    if (((k == 11 || k == 17) && (carac == u"2" || carac == u"3")) || k == 31) return carac;
    if (((k == 11 || k == 17) && carac == u"4") || k == 51) return carac;
    return u"7"_s;
}

QString InscricaoCedente(const TVizeCedente& c) {
    return c.TipoInscricao() == pJuridica ? u"2"_s : u"1"_s;
}

QString PrimeiraMensagem(const TVizeTitulo& titulo) {
    return titulo.Frio().Mensagem.join(QString()).trimmed().isEmpty() ? QString()
                                                                      : titulo.Frio().Mensagem.value(0);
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
    TVizeTitulo* const ATitulo = &t;

    // Nosso número and its digit; the bank numbers titles it issues itself.
    const int carteira = StrToIntDef(t.Carteira(), 0);
    const bool carteiraBanco = carteira == 11 || carteira == 31 || carteira == 51 || carteira == 12 ||
                               carteira == 15 || carteira == 17;
    const QString nosso = t.NossoNumero();
    TTextoCurto nossoNumero;
    QString digito;
    if (carteiraBanco && c.ResponEmissao != tbCliEmite && StrToInt64Def(nosso, 0) == 0) {
        nossoNumero.Repetir(u'0', 20);
        digito = u" "_s;
    } else {
        const QString& convenio = cedente.convenio;
        const int maximo = CalcularTamMaximoNossoNumero(t.Carteira(), nosso);
        nossoNumero = NossoNumeroCompleto(convenio, nosso, t.Carteira(), maximo);
        const qsizetype tamanho = convenio.size();
        const bool semDigito = tamanho == 7 || (tamanho == 6 && maximo == 17);
        if (!semDigito) digito = CalcularDigitoVerificador(ATitulo);
    }

    const QString movimento = CodigoMovimento(t.OcorrenciaOriginal.Tipo);
    TrocarEspecie(t.EspecieDoc);
    const QString aceite = t.Aceite == atSim ? u"A"_s : u"N"_s;
    const bool email = t.CarteiraEnvio == tceBancoEmail;

    // Protest or negativação: code and days.
    QString codigoProtesto;
    int diasProtesto = t.DiasDeProtesto();
    switch (t.CodigoNegativacao) {
    case cnProtestarCorrido:
        codigoProtesto = u"1"_s;
        break;
    case cnProtestarUteis:
        codigoProtesto = u"2"_s;
        break;
    case cnNaoProtestar:
        codigoProtesto = u"3"_s;
        break;
    case cnNegativar:
        codigoProtesto = u"8"_s;
        diasProtesto = t.DiasDeNegativacao();
        break;
    default:
        codigoProtesto = t.TipoDiasProtesto() == diUteis ? u"2"_s : u"1"_s;
    }
    const QString protesto = (codigoProtesto != u"3" && diasProtesto > 0)
                                 ? codigoProtesto + CampoZ(diasProtesto, 2).left(2)
                                 : u"300"_s;

    if (t.CodigoMora().isEmpty()) t.SetCodigoMora(t.ValorMoraJuros > 0 ? u"1"_s : u"3"_s);
    const QString dataMora =
        (t.ValorMoraJuros > 0 && t.DataMoraJuros.isValid()) ? DataCNAB(t.DataMoraJuros) : u"00000000"_s;

    QString codigoDesconto, dataDesconto = u"00000000"_s;
    if (t.ValorDesconto > 0 && t.DataDesconto.isValid()) {
        codigoDesconto = t.TipoDesconto == tdPercentualAteDataInformada ? u"2"_s : u"1"_s;
        dataDesconto = DataCNAB(t.DataDesconto);
    } else {
        codigoDesconto = t.ValorDesconto > 0 ? u"3"_s : u"0"_s;
    }
    const QString dataDesconto2 =
        (t.ValorDesconto2 > 0 && t.DataDesconto2.isValid() && t.DataDesconto2 > t.DataDesconto)
            ? DataCNAB(t.DataDesconto2)
            : u"00000000"_s;
    const QString dataDesconto3 =
        (t.ValorDesconto3 > 0 && t.DataDesconto3.isValid() && t.DataDesconto3 > t.DataDesconto2)
            ? DataCNAB(t.DataDesconto3)
            : u"00000000"_s;

    QString diasBaixa = u"   "_s;
    if (movimento == u"01") {
        const QDate limite = qMax(t.DataLimitePagto, t.DataBaixa);
        diasBaixa = (limite.isValid() && limite > t.Vencimento()) ? CampoZ(t.Vencimento().daysTo(limite), 3)
                                                                  : u"000"_s;
    }

    auto valor = [](double v) { return v > 0 ? CampoValorCurto(v, 15) : CampoZCurto(0, 15); };
    auto inicio = [&](TRegistroCNAB& r) { r << fpNumero << ++fSequencia << movimento; };

    TRegistroCNAB p(Descricao240(kSegmentoP));
    inicio(p);
    p << cedente.agencia << c.AgenciaDigito << cedente.conta << c.ContaDigito
      << Juntos(nossoNumero.Vista(), digito) << CodigoCarteira(t) << cedente.tipoDocumento
      << EmissaoDistribuicao(c.ResponEmissao, email) << t.NumeroDocumento << DataCNABCurta(t.Vencimento())
      << CampoValorCurto(t.ValorDocumento(), 15) << t.EspecieDoc << aceite << DataCNABCurta(t.DataDocumento)
      << t.CodigoMora().trimmed() << dataMora << valor(t.ValorMoraJuros) << codigoDesconto << dataDesconto
      << valor(t.ValorDesconto) << CampoValorCurto(t.ValorIOF, 15) << CampoValorCurto(t.ValorAbatimento, 15)
      << t.SeuNumero << protesto << diasBaixa;

    const TVizeSacado& s = t.Frio().Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    const QString tipoAvalista =
        a.Pessoa == pJuridica ? u"2"_s : (a.CNPJCPF.trimmed().isEmpty() ? u"0"_s : u"1"_s);
    TRegistroCNAB q(Descricao240(kSegmentoQ));
    inicio(q);
    q << (s.Pessoa == pJuridica ? u"2"_s : u"1"_s) << OnlyNumberCurto(s.CNPJCPF) << s.NomeSacado
      << Juntos(s.Logradouro, u" ", s.Numero, u" ", s.Complemento) << s.Bairro << OnlyNumberCurto(s.CEP)
      << s.Cidade << s.UF << tipoAvalista << OnlyNumberCurto(a.CNPJCPF) << a.NomeAvalista;

    const bool multa = t.PercentualMulta > 0;
    TRegistroCNAB r(Descricao240(kSegmentoR));
    inicio(r);
    r << codigoDesconto << dataDesconto2 << valor(t.ValorDesconto2) << codigoDesconto << dataDesconto3
      << valor(t.ValorDesconto3) << (multa ? (t.MultaValorFixo ? u"1"_s : u"2"_s) : u"0"_s)
      << (multa ? DataCNAB(t.DataMulta) : u"00000000"_s) << valor(t.PercentualMulta) << PrimeiraMensagem(t);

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
            TipoDocumentoCedenteRemessa()};
}

bool TVizeBancoBrasil::GravarRemessa(int NumeroRemessa, TSaidaRemessa& ASaida) {
    const TVizeBoleto& boleto = VIZeBoleto();
    const TCedenteRemessa cedente = CedenteRemessa();
    if (boleto.LayoutRemessa == c240) {
        GravarHeader240(NumeroRemessa, ASaida);
        for (const auto& titulo : boleto.ListadeBoletos())
            GravarTransacao240(*titulo, cedente, ASaida);
        GravarTrailler240(ASaida.Entradas(), ASaida);
    } else {
        GravarHeader400(NumeroRemessa, ASaida);
        for (const auto& titulo : boleto.ListadeBoletos())
            GravarTransacao400(*titulo, cedente, ASaida);
        GravarTrailler400(ASaida);
    }
    return true;
}

} // namespace qelt::collection
