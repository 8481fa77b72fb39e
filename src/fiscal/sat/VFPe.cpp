/*
 * Turns payment-validator requests into integrator XML and reads the answers back into fields.
 * Requests chain their parameters through EscritorVFPe, which owns the XML writer and fixes the
 * group order. Answers are searched by element name with a regular expression instead of being
 * parsed as a tree, so nesting is ignored and the first match wins. In each answer class SetXML
 * keeps the raw text, clears the old values and then fills the fields, so nothing survives from an
 * earlier answer.
 */
#include "fiscal/sat/VFPe.h"
#include "fiscal/core/xml/Gerador.h"
#include "fiscal/sat/VFPeW.h"

#include <QLocale>
#include <QRegularExpression>

namespace qelt::fiscal {

namespace {

const QString kChaveTesteVFPe = QStringLiteral("9E41B7A6-D05F-4C83-B2E7-06A4DF19C8B5");

// Fixed two decimals with a dot, whatever the system locale: 10.5 gives "10.50".
QString DuasCasasVFPe(double v) {
    return QString::number(v, 'f', 2);
}
QString LogicoVFPe(bool v) {
    return v ? QStringLiteral("true") : QStringLiteral("false");
}

// One request of the component "VFP-e": the validator key in the constructor group,
// then the message's own parameters in order.
class EscritorVFPe {
public:
    EscritorVFPe(int identificador, const QString& metodo, const QString& chave) {
        TMetodo m(gerador_);
        // The constructor group has to stand between the method tag and Parametros, so the
        // automatic Parametros is switched off and opened by hand below.
        m.AdicionarParametros = false;
        m.GerarMetodo(identificador, QStringLiteral("VFP-e"), metodo);
        TConstrutor(gerador_).GerarConstructor(QStringLiteral("chaveAcessoValidador"), chave);
        gerador_.wGrupo(QStringLiteral("Parametros"));
    }
    // Returns the writer itself so calls can be chained; the order of the calls is the order of
    // the parameters in the XML.
    EscritorVFPe& Par(const QString& nome, const QString& valor) {
        TParametro(gerador_).GerarParametro(nome, valor);
        return *this;
    }
    // Closes the groups the constructor left open, so it is called once, after the last Par.
    QString Texto() {
        gerador_.wGrupo(QStringLiteral("/Parametros"));
        TMetodo m(gerador_);
        // Same setting as in the constructor; otherwise FinalizarMetodo would close Parametros a
        // second time.
        m.AdicionarParametros = false;
        m.FinalizarMetodo();
        return gerador_.ArquivoFormatoXML;
    }

private:
    TGerador gerador_;
};

// The text of the first element of that name anywhere, without regard to case.
QString ElementoVFPe(const QString& xml, const QString& nome) {
    // Attributes need a space after the name, so a search for "Bin" does not stop at a longer name
    // such as "BinX". The lazy group ends at the first closing tag.
    const QRegularExpression re(
        QStringLiteral("<") + QRegularExpression::escape(nome) + QStringLiteral("(?:\\s[^>]*)?>(.*?)</") +
            QRegularExpression::escape(nome) + QStringLiteral("\\s*>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const auto m = re.match(xml);
    if (!m.hasMatch()) return {};
    QString v = m.captured(1).trimmed();
    // The opening mark has 9 characters and the closing one 3, hence 12 less: a 14-character
    // section around "ab" yields 2 characters from position 9. Entities inside CDATA are literal
    // text and stay as they are.
    if (v.startsWith(QLatin1String("<![CDATA[")) && v.endsWith(QLatin1String("]]>")))
        return v.mid(9, v.size() - 12);
    // The ampersand is replaced last, so "&amp;lt;" ends as the text "&lt;" and is not decoded
    // twice into "<".
    v.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&apos;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    return v;
}
// A missing element or one that is not an integer gives 0, which the caller cannot tell from a
// real zero.
int InteiroVFPe(const QString& xml, const QString& nome) {
    return ElementoVFPe(xml, nome).toInt();
}
// Accepts a decimal comma or dot and rounds to cents through text: "12,349" gives 12.35. Missing
// or unreadable text gives 0.
double NumeroVFPe(const QString& xml, const QString& nome) {
    return QString::number(ElementoVFPe(xml, nome).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(),
                           'f', 2)
        .toDouble();
}
// Tells a bare return value from an XML answer: text with neither word, in upper or lower case, is
// taken as the value itself.
bool SemRetornoVFPe(const QString& xml) {
    const QString u = xml.toUpper();
    return !u.contains(QLatin1String("RETORNO")) && !u.contains(QLatin1String("INTEGRADOR"));
}

} // namespace

// The flags, CodigoMoeda and OrigemPagamento are left alone, so an object reused for another
// payment carries them over.
void TEnviarPagamento::Clear() {
    Identificador = 0;
    ChaveAcessoValidador.clear();
    ChaveRequisicao.clear();
    Estabelecimento.clear();
    SerialPOS.clear();
    CNPJ.clear();
    IcmsBase = 0;
    ValorTotalVenda = 0;
}

QString TEnviarPagamento::AsXMLString() const {
    // With this one validator key the total is written in its shortest form with a decimal comma,
    // 10.5 as "10,5"; with other keys it is "10.50".
    const QString total = ChaveAcessoValidador == kChaveTesteVFPe
                              ? QString::number(ValorTotalVenda, 'g', QLocale::FloatingPointShortest)
                                    .replace(QLatin1Char('.'), QLatin1Char(','))
                              : DuasCasasVFPe(ValorTotalVenda);
    return EscritorVFPe(Identificador, QStringLiteral("EnviarPagamento"), ChaveAcessoValidador)
        .Par(QStringLiteral("ChaveRequisicao"), ChaveRequisicao)
        .Par(QStringLiteral("Estabelecimento"), Estabelecimento)
        .Par(QStringLiteral("SerialPos"), SerialPOS)
        .Par(QStringLiteral("Cnpj"), CNPJ)
        .Par(QStringLiteral("IcmsBase"), DuasCasasVFPe(IcmsBase))
        .Par(QStringLiteral("ValorTotalVenda"), total)
        .Par(QStringLiteral("HabilitarMultiplosPagamentos"), LogicoVFPe(HabilitarMultiplosPagamentos))
        .Par(QStringLiteral("HabilitarControleAntiFraude"), LogicoVFPe(HabilitarControleAntiFraude))
        .Par(QStringLiteral("CodigoMoeda"), CodigoMoeda)
        .Par(QStringLiteral("EmitirCupomNFCE"), LogicoVFPe(EmitirCupomNFCE))
        .Par(QStringLiteral("OrigemPagamento"), OrigemPagamento)
        .Texto();
}

// Reads elements named after the fields. The output of AsXMLString holds its values in Nome and
// Valor pairs, so it does not load back here.
void TEnviarPagamento::SetAsXMLString(const QString& x) {
    Clear();
    Identificador = InteiroVFPe(x, QStringLiteral("identificador"));
    ChaveAcessoValidador = ElementoVFPe(x, QStringLiteral("chaveAcessoValidador"));
    ChaveRequisicao = ElementoVFPe(x, QStringLiteral("chaveRequisicao"));
    Estabelecimento = ElementoVFPe(x, QStringLiteral("Estabelecimento"));
    CNPJ = ElementoVFPe(x, QStringLiteral("CNPJ"));
    SerialPOS = ElementoVFPe(x, QStringLiteral("SerialPOS"));
    IcmsBase = NumeroVFPe(x, QStringLiteral("IcmsBase"));
    ValorTotalVenda = NumeroVFPe(x, QStringLiteral("ValorTotalVenda"));
}

QString TStatusPagamento::AsXMLString() const {
    return EscritorVFPe(Identificador, QStringLiteral("EnviarStatusPagamento"), ChaveAcessoValidador)
        .Par(QStringLiteral("CodigoAutorizacao"), CodigoAutorizacao)
        .Par(QStringLiteral("Bin"), Bin)
        .Par(QStringLiteral("DonoCartao"), DonoCartao)
        .Par(QStringLiteral("DataExpiracao"), DataExpiracao)
        .Par(QStringLiteral("InstituicaoFinanceira"), InstituicaoFinanceira)
        .Par(QStringLiteral("Parcelas"), QString::number(Parcelas))
        .Par(QStringLiteral("CodigoPagamento"), CodigoPagamento)
        .Par(QStringLiteral("ValorPagamento"), DuasCasasVFPe(ValorPagamento))
        .Par(QStringLiteral("idFila"), QString::number(IDFila))
        .Par(QStringLiteral("Tipo"), Tipo)
        .Par(QStringLiteral("UltimosQuatroDigitos"), QString::number(UltimosQuatroDigitos))
        .Texto();
}

QString TRespostaFiscal::AsXMLString() const {
    return EscritorVFPe(Identificador, QStringLiteral("RespostaFiscal"), ChaveAcessoValidador)
        .Par(QStringLiteral("idFila"), QString::number(IDFila))
        .Par(QStringLiteral("ChaveAcesso"), ChaveAcesso)
        .Par(QStringLiteral("Nsu"), Nsu)
        .Par(QStringLiteral("NumerodeAprovacao"), NumerodeAprovacao)
        .Par(QStringLiteral("Bandeira"), Bandeira)
        .Par(QStringLiteral("Adquirente"), Adquirente)
        .Par(QStringLiteral("CNPJ"), CNPJ)
        .Par(QStringLiteral("ImpressaoFiscal"), ImpressaoFiscal)
        .Par(QStringLiteral("NumeroDocumento"), NumeroDocumento)
        .Texto();
}

QString TVerificarStatusValidador::AsXMLString() const {
    return EscritorVFPe(Identificador, QStringLiteral("VerificarStatusValidador"), ChaveAcessoValidador)
        .Par(QStringLiteral("idFila"), QString::number(IDFila))
        .Par(QStringLiteral("cnpj"), CNPJ)
        .Texto();
}

void TRespostaPagamento::Clear() {
    IntegradorResposta.Clear();
    IDPagamento = 0;
    Mensagem.clear();
    StatusPagamento.clear();
    Retorno.clear();
}

void TRespostaPagamento::SetXML(const QString& x) {
    // Clear leaves xml_ alone, so the raw text is still there for XML() when no field could be
    // read.
    xml_ = x;
    Clear();
    IDPagamento = InteiroVFPe(x, QStringLiteral("IDPagamento"));
    Mensagem = ElementoVFPe(x, QStringLiteral("Mensagem"));
    StatusPagamento = ElementoVFPe(x, QStringLiteral("StatusPagamento"));
    Retorno = ElementoVFPe(x, QStringLiteral("retorno"));
    IntegradorResposta.LerResposta(x);
}

void TRespostaStatusPagamento::Clear() {
    IntegradorResposta.Clear();
    Retorno.clear();
}

void TRespostaStatusPagamento::SetXML(const QString& x) {
    xml_ = x;
    Clear();
    // A bare text has no header to read: it becomes Retorno as a whole and IntegradorResposta
    // stays cleared.
    if (SemRetornoVFPe(x)) {
        Retorno = x;
        return;
    }
    Retorno = ElementoVFPe(x, QStringLiteral("retorno"));
    IntegradorResposta.LerResposta(x);
}

void TRespostaVerificarStatusValidador::Clear() {
    IntegradorResposta.Clear();
    CodigoAutorizacao.clear();
    Bin.clear();
    DonoCartao.clear();
    DataExpiracao.clear();
    InstituicaoFinanceira.clear();
    Parcelas = UltimosQuatroDigitos = IDFila = 0;
    CodigoPagamento.clear();
    ValorPagamento = 0;
    Tipo.clear();
    Retorno.clear();
}

// Elements absent from the answer leave their field empty or 0, as Clear set it.
void TRespostaVerificarStatusValidador::SetXML(const QString& x) {
    xml_ = x;
    Clear();
    CodigoAutorizacao = ElementoVFPe(x, QStringLiteral("CodigoAutorizacao"));
    Bin = ElementoVFPe(x, QStringLiteral("Bin"));
    DonoCartao = ElementoVFPe(x, QStringLiteral("DonoCartao"));
    DataExpiracao = ElementoVFPe(x, QStringLiteral("DataExpiracao"));
    InstituicaoFinanceira = ElementoVFPe(x, QStringLiteral("InstituicaoFinanceira"));
    Parcelas = InteiroVFPe(x, QStringLiteral("Parcelas"));
    UltimosQuatroDigitos = InteiroVFPe(x, QStringLiteral("UltimosQuatroDigitos"));
    CodigoPagamento = ElementoVFPe(x, QStringLiteral("CodigoPagamento"));
    ValorPagamento = NumeroVFPe(x, QStringLiteral("ValorPagamento"));
    IDFila = InteiroVFPe(x, QStringLiteral("idFila"));
    Tipo = ElementoVFPe(x, QStringLiteral("Tipo"));
    Retorno = ElementoVFPe(x, QStringLiteral("retorno"));
    IntegradorResposta.LerResposta(x);
}

void TRetornoRespostaFiscal::Clear() {
    IntegradorResposta.Clear();
    IdRespostaFiscal.clear();
}

void TRetornoRespostaFiscal::SetXML(const QString& x) {
    xml_ = x;
    Clear();
    // As in TRespostaStatusPagamento, a bare text is the value itself; here it is the identifier.
    if (SemRetornoVFPe(x)) {
        IdRespostaFiscal = x;
        return;
    }
    IdRespostaFiscal = ElementoVFPe(x, QStringLiteral("retorno"));
    IntegradorResposta.LerResposta(x);
}

} // namespace qelt::fiscal
