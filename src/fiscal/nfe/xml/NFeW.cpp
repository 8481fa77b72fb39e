/*
 * Drives the writing of one note as XML: GerarXml sets the number formats for the layout version,
 * computes the access key, resets the field writer, then opens and closes the outer elements
 * around the group methods. The key has to come first, because the Id attribute, the signature's
 * reference and several ide fields are read from what GerarChave stores. Every group goes through
 * the same Gerador, which gathers the text and the alert list that decides the result. The other
 * methods are thin shortcuts to that writer or derive texts such as dates with their offset and
 * the file name.
 */
#include "fiscal/nfe/xml/NFeW.h"

#include "fiscal/core/certificados/Signature.h"
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/tabelas/FusoHorario.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/core/xml/Leitor.h"
#include "fiscal/nfe/campos/CamposNFe.h"
#include "fiscal/nfe/xml/EscritaGrupos.h"
#include "fiscal/nfe/xml/LayoutTXT.h"

#include <QRegularExpression>

namespace qelt::fiscal::nfe {

namespace {

// Built on first use, so it does not depend on the initialisation order of other statics. It
// starts empty, and FusoHorarioUF takes that as "nothing installed".
TNFeW::TFusoHorario& FusoGlobal() {
    static TNFeW::TFusoHorario fuso;
    return fuso;
}

// Ends in a blank because AlertaLimite appends the number: a limit of 10 gives "... Máximo 10".
const QString kLimite = QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ");

} // namespace

void TNFeW::DefinirFusoHorario(TFusoHorario fuso) {
    FusoGlobal() = std::move(fuso);
}

// Three sources in order of precedence: the offset kept with the date, the installed function,
// then TimeZoneUF.
QString TNFeW::FusoHorarioUF(const QString& UF, const QDateTime& dataHora) {
    // A time read from a document keeps the offset written there.
    const QString guardado = FusoGuardado(dataHora);
    if (!guardado.isEmpty()) return guardado;
    const auto& fuso = FusoGlobal();
    // The test is needed: calling an empty std::function throws std::bad_function_call.
    return fuso ? fuso(UF, dataHora) : TimeZoneUF(UF, dataHora);
}

// Only a reference to the note is kept, so the note must outlive the writer. A run also changes
// it: GerarChave sets infNFe.ID, cDV and cNF, and EscreverDest may set indIEDest.
TNFeW::TNFeW(TNFe& AOwner) : NFe(AOwner) {
    Gerador.IgnorarTagNivel = QStringLiteral("|?xml version|NFe xmlns|infNFe versao|obsCont|obsFisco|");
    Gerador.Opcoes.QuebraLinha = QStringLiteral("|");
}

void TNFeW::Campo(TpcnTipoCampo tipo, const QString& id, const QString& tag, int min, int max, int oc,
                  const QVariant& valor, const QString& descricao, bool parse, const QString& atributo) {
    Gerador.wCampo(tipo, id, tag, min, max, oc, valor, descricao, parse, atributo);
}

void TNFeW::Grupo(const QString& tag, const QString& id) {
    Gerador.wGrupo(tag, id);
}

void TNFeW::Alerta(const QString& id, const QString& tag, const QString& descricao, const QString& msg) {
    Gerador.wAlerta(id, tag, descricao, msg);
}

// Exactly the limit passes; one more raises the alert. Nothing is cut from the list here, the
// alert only makes GerarXml answer false.
void TNFeW::AlertaLimite(int quantidade, int limite, const QString& id, const QString& tag,
                         const QString& descricao) {
    if (quantidade > limite) Alerta(id, tag, descricao, kLimite + QString::number(limite));
}

void TNFeW::Percentual(const QString& id, const QString& tag, int oc, double valor, const QString& desc) {
    Campo(FormatoValor4ou2, id, tag, 1, Usar_tcDe4 ? 7 : 5, oc, valor, desc);
}

// The clock time is not converted, the offset is only appended: 14:30 with "-03:00" gives
// "...T14:30:00-03:00". The state is that of Ide.cUF, whichever date is written. The tag serves
// only the message of the exception, which GerarXml does not catch.
QString TNFeW::DataHoraUF(const QDateTime& dt, const QString& tag) const {
    // Without a moment only the offset would be written, which no reader takes back.
    if (!dt.isValid())
        throw EVizeException(QStringLiteral("Tag <%1> sem data e hora: a NF-e não pode ser gerada").arg(tag));
    return dt.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) +
           FusoHorarioUF(CodigoUFToUF(NFe.Ide.cUF), dt);
}

// Keeping the digits drops the "NFe" prefix of the Id. The Id must already be there, from
// GerarChave or from a note that was read.
QString TNFeW::ObterNomeArquivo() const {
    return SomenteDigitos(NFe.infNFe.ID) + QStringLiteral("-nfe.xml");
}

// Changes the model as well as chaveNFe_, and must run before anything that reads the key: the
// infNFe element, cNF and cDV in ide, the signature and the CSRT hash.
void TNFeW::GerarChave() {
    // A tax office issuing the note takes the issuer's place in the key (untrimmed test).
    const QString documento = NFe.Avulsa.CNPJ.isEmpty() ? NFe.Emit.CNPJCPF : NFe.Avulsa.CNPJ;
    chaveNFe_ = GerarChaveAcesso(NFe.Ide.cUF, NFe.Ide.dEmi, documento, NFe.Ide.serie, -1, NFe.Ide.modelo,
                                 NFe.Ide.cNF, TpEmisToStr(NFe.Ide.tpEmis).toInt(), NFe.Ide.nNF);
    // The prefix is part of the identifier: an XML ID may not begin with a digit.
    NFe.infNFe.ID = QStringLiteral("NFe") + chaveNFe_;
    // Check digit and numeric code are read back from the finished key, so ide repeats what the
    // key holds. Both need the ID assigned just above.
    NFe.Ide.cDV = ExtrairDigitoChaveAcesso(NFe.infNFe.ID);
    NFe.Ide.cNF = ExtrairCodigoChaveAcesso(NFe.infNFe.ID);
}

bool TNFeW::GerarXml() {
    // The result depends on this list being empty, so alerts of an earlier run on the same object
    // must go first.
    Gerador.ListaDeAlertas.clear();
    // Two decimals with a point whatever the locale: 4 becomes "4.00". The text goes into the
    // versao attributes and selects the TXT layout.
    Versao = QString::number(V(), 'f', 2);
    Usar_tcDe4 = V() >= 3.10;
    FormatoValor4ou2 = Usar_tcDe4 ? tcDe4 : tcDe2;
    FormatoValor10ou4 = V() >= 2.00 ? tcDe10 : tcDe4;

    GerarChave();

    // Cleared even when no TXT is asked for, so the layout of an earlier run does not stay behind.
    Gerador.LayoutArquivoTXT.clear();
    // The pattern tries "\r\n" before the single characters; otherwise each such line end would
    // count twice and put an empty line between two layout lines.
    if (Opcoes.GerarTXTSimultaneamente)
        Gerador.LayoutArquivoTXT =
            ObterLayoutTXT(Versao).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    Gerador.ArquivoFormatoXML.clear();
    Gerador.ArquivoFormatoTXT.clear();
    Gerador.TagNivel.clear();
    Gerador.Opcoes.NivelIdentacao = 0;

    const QString ns = QStringLiteral("xmlns=\"") + QLatin1String(kNameSpaceNFe) + u'"';
    // The protocol number alone decides on the nfeProc wrapper. The same flag closes it below, so
    // opening and closing tags stay paired.
    const bool processada = !NFe.procNFe.nProt.isEmpty();
    if (processada) Grupo(QStringLiteral("nfeProc versao=\"") + Versao + QStringLiteral("\" ") + ns);
    Grupo(QStringLiteral("NFe ") + ns);
    Grupo(QStringLiteral("infNFe versao=\"") + Versao + QStringLiteral("\" Id=\"") + NFe.infNFe.ID + u'"',
          QStringLiteral("A01"));
    EscreverInfNFe();
    Grupo(QStringLiteral("/infNFe"));
    // Supplement and signature follow the closed infNFe: the signature points to that element by
    // its Id, and both are its siblings inside NFe.
    EscreverInfNFeSupl();
    EscreverSignature();
    Grupo(QStringLiteral("/NFe"));
    if (processada) {
        EscreverProtNFe();
        Grupo(QStringLiteral("/nfeProc"));
    }
    Gerador.gtAjustarRegistros(NFe.infNFe.ID);
    return Gerador.ListaDeAlertas.isEmpty();
}

// The calls follow the element sequence of the schema, so a new group must be inserted at its
// place there and not appended.
void TNFeW::EscreverInfNFe() {
    EscreverIde();
    EscreverEmit();
    if (!NFe.Avulsa.CNPJ.trimmed().isEmpty()) EscreverAvulsa();
    // A model other than 65 gets dest even when it is empty. A model 65 note gets it only with a
    // document, a foreign identification or the state "EX".
    if (!NFe.Dest.CNPJCPF.isEmpty() || !NFe.Dest.idEstrangeiro.isEmpty() ||
        NFe.Dest.EnderDest.UF == QLatin1String("EX") || NFe.Ide.modelo != 65)
        EscreverDest();
    if (!NFe.Retirada.xLgr.trimmed().isEmpty()) EscreverRetirada();
    if (!NFe.Entrega.xLgr.trimmed().isEmpty()) EscreverEntrega();
    EscreverAutXML();
    EscreverDet();
    EscreverTotal();
    EscreverTransp();
    EscreverCobr();
    // With layout 3.10, model 65 writes the payment and model 55 does not; from 4.00 both do.
    if ((V() >= 3.00 && NFe.Ide.modelo != 55) || V() >= 4.00) EscreverPag();
    if (V() >= 4.00) EscreverInfIntermed();
    EscreverInfAdic();
    EscreverExporta();
    EscreverCompra();
    EscreverCana();
    if (V() >= 4.00) EscreverInfRespTec();
    EscreverAgropecuario();
}

void TNFeW::EscreverInfNFeSupl() {
    QString qrCode = NFe.infNFeSupl.qrCode;
    if (qrCode.isEmpty()) return;
    const auto& campos = CamposInfNFeSupl();
    Grupo(QStringLiteral("infNFeSupl"), QStringLiteral("ZX01"));
    // An address with "?p=" goes bare. Any other is wrapped in CDATA, where an "&" between its
    // parameters needs no escaping.
    if (!qrCode.contains(QLatin1String("?p=")))
        qrCode = QStringLiteral("<![CDATA[") + qrCode + QStringLiteral("]]>");
    // Written as they are: the QR code's text is no XML to parse.
    EscreverCampoNFe(Gerador, V(), campos, u"qrCode", qrCode, false);
    if (V() >= 4.00) EscreverCampoNFe(Gerador, V(), campos, u"urlChave", NFe.infNFeSupl.urlChave, false);
    Grupo(QStringLiteral("/infNFeSupl"));
}

// The reference must equal the Id attribute with "#" in front. The Id is "NFe" plus the key, so
// its digits are enough to rebuild it.
void TNFeW::EscreverSignature() {
    EscreverAssinatura(Gerador, NFe.signature, Opcoes.GerarTagAssinatura,
                       QStringLiteral("#NFe") + SomenteDigitos(NFe.infNFe.ID));
}

void TNFeW::EscreverProtNFe() {
    const TProcNFe& p = NFe.procNFe;
    // The protocol is written as the authority sent it, field by field, its text escaped.
    // No receipt moment: no element, rather than a bare offset ("-03:00") no reader takes for a date.
    const QString dhRecbto = !p.dhRecbto.isValid() ? QString()
                             : V() >= 3.10 ? p.dhRecbto.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) +
                                                 FusoHorarioUF(CodigoUFToUF(NFe.Ide.cUF), p.dhRecbto)
                                           : p.dhRecbto.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    auto elemento = [](const char* tag, const QString& valor) {
        return u'<' + QLatin1String(tag) + u'>' + EscaparXml(valor) + QLatin1String("</") +
               QLatin1String(tag) + u'>';
    };
    // cMsg and xMsg go together: a text with code 0 still writes both, while code 0 without a text
    // leaves both out.
    const bool mensagem = p.cMsg > 0 || !p.xMsg.isEmpty();
    QString xml = QStringLiteral("<protNFe versao=\"") + EscaparXml(Versao) + QStringLiteral("\"><infProt>");
    // The table's order is the order of the elements. Only dhRecbto replaces the table's value, by
    // the text prepared above.
    for (const auto& c : CamposProtNFe()) {
        const QLatin1StringView tag(c.tag);
        if (tag == u"dhRecbto") {
            if (!dhRecbto.isEmpty()) xml += elemento(c.tag, dhRecbto);
        } else if (mensagem || (tag != u"cMsg" && tag != u"xMsg")) {
            xml += elemento(c.tag, c.Valor(p).toString());
        }
    }
    xml += QStringLiteral("</infProt></protNFe>");
    Gerador.wTexto(xml);
}

// The two contents exclude each other: when a pesticide entry exists, a transit guide filled as
// well is not written.
void TNFeW::EscreverAgropecuario() {
    const Tagropecuario& a = NFe.agropecuario;
    if (a.defensivo.Count() > 0) {
        Grupo(QStringLiteral("agropecuario"), QStringLiteral("ZF01"));
        EscreverListaNFe(Gerador, V(), CamposDefensivo(), a.defensivo, QStringLiteral("defensivo"),
                         QStringLiteral("ZF02"));
        AlertaLimite(a.defensivo.Count(), 20, QStringLiteral("ZF02"), QStringLiteral("defensivo"));
        Grupo(QStringLiteral("/agropecuario"));
    } else if (a.guiaTransito.tpGuia != tpgNenhum) {
        Grupo(QStringLiteral("agropecuario"), QStringLiteral("ZF01"));
        EscreverGrupoNFe(Gerador, V(), CamposGuiaTransito(), a.guiaTransito, QStringLiteral("guiaTransito"),
                         QStringLiteral("ZF04"));
        Grupo(QStringLiteral("/agropecuario"));
    }
}

} // namespace qelt::fiscal::nfe
