/*
 * Joins a fiscal document and its authorisation protocol into one XML wrapper. GerarXML loads the
 * document, takes the access key from it and then gets the protocol from one of three sources: the
 * object's own properties, a receipt answer or a status answer. The key must be known first, since
 * the receipt is searched by it. Document and protocol are kept in the object and used again by
 * later calls, and without both of them the result is an empty text.
 */
#include "fiscal/core/documentos/ProcDFe.h"

#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/core/xml/Leitor.h"
#include "platform/brasil/Texto.h"
#include "platform/brasil/UF.h"
#include "platform/os/RelogioLoja.h"

#include <QFile>

namespace qelt::fiscal {

namespace {

// One rule shared by all objects of the process, created on first use. While it is empty,
// OffsetDoSistema supplies the offset.
TProcDFe::TFusoHorario& FusoHorarioGlobal() {
    static TProcDFe::TFusoHorario fuso;
    return fuso;
}

QString OffsetDoSistema(const QDateTime& dataHora) {
    // The offset is taken at the given moment, so daylight saving follows that date and not
    // today's; the clock's present time steps in only for an invalid date.
    const int segundos = (dataHora.isValid() ? dataHora : os::RelogioDoProcesso().Agora()).offsetFromUtc();
    // The sign is removed before dividing and written once in front: -12600 seconds become 210
    // minutes and then "-03:30".
    const int minutos = qAbs(segundos) / 60;
    return QStringLiteral("%1%2:%3")
        .arg(QChar(segundos < 0 ? u'-' : u'+'))
        .arg(minutos / 60, 2, 10, QChar(u'0'))
        .arg(minutos % 60, 2, 10, QChar(u'0'));
}

// State letters of the IBGE state codes that open an access key.
QString UFDoCodigo(const QString& codigo) {
    return codigo.size() == 2 && br::EhNumerico(codigo) ? br::SiglaUF(codigo.toInt()) : QString();
}

// The text between the first `inicio` and the next `fim`; empty when either is missing.
QString Entre(const QString& texto, const QString& inicio, const QString& fim) {
    const qsizetype a = texto.indexOf(inicio);
    if (a < 0) return QString();
    const qsizetype b = texto.indexOf(fim, a + inicio.size());
    // The end mark is searched only after the start mark, so an earlier occurrence of it does no
    // harm.
    return b < 0 ? QString() : texto.mid(a + inicio.size(), b - a - inicio.size());
}

// Inserts the content as it is: plain text must be escaped by the caller, while text cut from XML
// must not be escaped again.
QString Elemento(const QString& nome, const QString& conteudo) {
    return u'<' + nome + u'>' + conteudo + QLatin1String("</") + nome + u'>';
}

// Matches the exact start tag, so an element with attributes or a prefix gives an empty text, the
// same as a missing one.
QString ConteudoDe(const QString& texto, const QString& nome) {
    return Entre(texto, u'<' + nome + u'>', QLatin1String("</") + nome + u'>');
}

void ExigirArquivo(const QString& caminho) {
    if (caminho.isEmpty() || !QFile::exists(caminho))
        throw Exception(QStringLiteral("Arquivo não encontrado"));
}

// An answer that is no XML (an empty body, an error page) or carries no status and protocol
// number gives no protocol.
void ExigirRespostaComStatus(const QString& resposta, const QString& situacao, const QString& caminho) {
    // The document is parsed only to learn whether it is XML and is then discarded; a parse error
    // becomes a flag so that both failures share the message below.
    bool xml = true;
    try {
        TVizeXmlDocument doc;
        doc.LoadFromXml(resposta);
    } catch (const Exception&) {
        xml = false;
    }
    if (!xml || !br::EhNumerico(situacao) ||
        SomenteDigitos(ConteudoDe(resposta, QStringLiteral("nProt"))).isEmpty())
        throw Exception(QStringLiteral("Resposta sem protocolo (cStat e nProt): \"%1\"").arg(caminho));
}

// A null node gives null, so a missing parent reads as a missing child and lookups can be chained.
const TVizeXmlNode* FilhoQualquerNs(const TVizeXmlNode* node, const QString& nome) {
    return node ? node->Childrens().FindAnyNs(nome) : nullptr;
}

} // namespace

// `AtagDFe` also forms other names: "NFe" leads to "protNFe" and "chNFe" and to the "NFe" in front
// of the key in the Id attribute. `ANameSpace` is written into the wrapper unchanged, so it must
// be a complete attribute, name and quotes included.
TProcDFe::TProcDFe(const QString& AVersao, const QString& ANameSpace, const QString& AtagGrupo,
                   const QString& AtagDFe)
    : versao_(AVersao), nameSpace_(ANameSpace), tagGrupo_(AtagGrupo), tagDFe_(AtagDFe) {}

// Applies to every object at once, and is asked only for a date that carries no offset of its own.
// Passing an empty function brings back the system offset.
void TProcDFe::DefinirFusoHorario(TFusoHorario fuso) {
    FusoHorarioGlobal() = std::move(fuso);
}

// Version, namespace and the two tag names are not copied and stay as constructed. If the source
// already holds XML texts, they come along and GerarXML on the target reads no files.
void TProcDFe::Assign(const TProcDFe& Source) {
    PathDFe = Source.PathDFe;
    PathRetConsReciDFe = Source.PathRetConsReciDFe;
    PathRetConsSitDFe = Source.PathRetConsSitDFe;
    Id = Source.Id;
    tpAmb = Source.tpAmb;
    verAplic = Source.verAplic;
    chDFe = Source.chDFe;
    dhRecbto = Source.dhRecbto;
    nProt = Source.nProt;
    digVal = Source.digVal;
    cStat = Source.cStat;
    xMotivo = Source.xMotivo;
    cMsg = Source.cMsg;
    xMsg = Source.xMsg;
    XML_DFe = Source.XML_DFe;
    XML_prot = Source.XML_prot;
}

QString TProcDFe::ProtocoloDasPropriedades() const {
    // No status or number, no protocol: the wrapper would pass for an authorised document.
    if (cStat <= 0 || nProt.trimmed().isEmpty()) return QString();
    // The application version is expected to open with the state letters. One that opens with "SV"
    // names no state, so the first two digits of the key are used.
    QString uf = verAplic.left(2).toUpper();
    if (uf == QLatin1String("SV")) uf = UFDoCodigo(chDFe.left(2)); // virtual authorisers serve other states
    QString recebimento;
    // An invalid date leaves the dhRecbto element empty. Otherwise an offset kept with the date
    // wins, then the registered rule, then the system offset.
    if (dhRecbto.isValid()) {
        const auto& fuso = FusoHorarioGlobal();
        const QString guardado = FusoGuardado(dhRecbto);
        recebimento =
            dhRecbto.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + (!guardado.isEmpty() ? guardado
                                                                          : fuso ? fuso(uf, dhRecbto)
                                                                                 : OffsetDoSistema(dhRecbto));
    }
    // Property texts come from outside: escaped, so the wrapper stays well-formed.
    return QLatin1String("<prot") + tagDFe_ + QLatin1String(" versao=\"") + EscaparXml(versao_) +
           QLatin1String("\"><infProt Id=\"ID") + EscaparXml(nProt) + QLatin1String("\">") +
           Elemento(QStringLiteral("tpAmb"), TipoAmbienteXmlToStr(tpAmb)) +
           Elemento(QStringLiteral("verAplic"), EscaparXml(verAplic)) +
           Elemento(QLatin1String("ch") + tagDFe_, EscaparXml(chDFe)) +
           Elemento(QStringLiteral("dhRecbto"), recebimento) +
           Elemento(QStringLiteral("nProt"), EscaparXml(nProt)) +
           Elemento(QStringLiteral("digVal"), EscaparXml(digVal)) +
           Elemento(QStringLiteral("cStat"), QString::number(cStat)) +
           Elemento(QStringLiteral("xMotivo"), EscaparXml(xMotivo)) +
           Elemento(QStringLiteral("cMsg"), QString::number(cMsg)) +
           Elemento(QStringLiteral("xMsg"), EscaparXml(xMsg)) + QLatin1String("</infProt></prot") + tagDFe_ +
           u'>';
}

// Returns the matching protocol element as it stands in the answer and, as a side effect, stores
// its number in `nProt`. `chDFe` must already hold the key of the document.
QString TProcDFe::ProtocoloDoRecibo(const QString& caminho) {
    try {
        TVizeXmlDocument resposta;
        resposta.LoadFromFile(caminho);
        const QString tagProt = QLatin1String("prot") + tagDFe_;
        const QString tagChave = QLatin1String("ch") + tagDFe_;
        for (const TVizeXmlNode* prot : resposta.Root()->Childrens().FindAllAnyNs(tagProt)) {
            const TVizeXmlNode* inf = FilhoQualquerNs(prot, QStringLiteral("infProt"));
            // Without an infProt child the fields are looked up directly under the protocol
            // element.
            if (!inf) inf = prot;
            // Only the protocol of this document's key: another note's protocol must never be paired with it.
            if (ObterConteudoTag(FilhoQualquerNs(inf, tagChave), tcStr).toString() != chDFe) continue;
            const QString numero =
                ObterConteudoTag(FilhoQualquerNs(inf, QStringLiteral("nProt")), tcStr).toString();
            // An entry without a number is no protocol; the search goes on, as a later entry may
            // have the same key.
            if (numero.trimmed().isEmpty()) continue;
            nProt = numero;
            return prot->OuterXml();
        }
    } catch (const Exception&) {
        // an unreadable answer gives no protocol
    }
    return QString();
}

// Rebuilds the protocol element from a status answer by cutting out texts. Number and date come
// from the block chosen by status, the other values from their first occurrence in the whole
// answer.
QString TProcDFe::ProtocoloDaSituacao(const QString& caminho) const {
    const QString resposta = LerArquivoLinhas(caminho, false);
    const QString situacao = ConteudoDe(resposta, QStringLiteral("cStat")).trimmed();
    ExigirRespostaComStatus(resposta, situacao, caminho);
    // For these three statuses the number and date are taken from infCanc, for any other from
    // infProt.
    const bool cancelada = situacao == QLatin1String("101") || situacao == QLatin1String("151") ||
                           situacao == QLatin1String("155");
    // The start mark has no ">" so that a block with attributes is found too. The rest of its
    // start tag then opens `origem`, which does not disturb the later searches for complete tags.
    const QString origem = cancelada
                               ? Entre(resposta, QStringLiteral("<infCanc"), QStringLiteral("</infCanc>"))
                               : Entre(resposta, QStringLiteral("<infProt"), QStringLiteral("</infProt>"));
    const QString tagChave = QLatin1String("ch") + tagDFe_;
    // The texts come from an XML answer, already escaped: copied as they stand.
    return QLatin1String("<prot") + tagDFe_ + QLatin1String(" versao=\"") + EscaparXml(versao_) +
           QLatin1String("\"><infProt Id=\"ID") + ConteudoDe(origem, QStringLiteral("nProt")) +
           QLatin1String("\">") +
           Elemento(QStringLiteral("tpAmb"), ConteudoDe(resposta, QStringLiteral("tpAmb"))) +
           Elemento(QStringLiteral("verAplic"), ConteudoDe(resposta, QStringLiteral("verAplic"))) +
           Elemento(tagChave, ConteudoDe(resposta, tagChave)) +
           Elemento(QStringLiteral("dhRecbto"), ConteudoDe(origem, QStringLiteral("dhRecbto"))) +
           Elemento(QStringLiteral("nProt"), ConteudoDe(origem, QStringLiteral("nProt"))) +
           Elemento(QStringLiteral("digVal"), ConteudoDe(resposta, QStringLiteral("digVal"))) +
           Elemento(QStringLiteral("cStat"), ConteudoDe(resposta, QStringLiteral("cStat"))) +
           Elemento(QStringLiteral("xMotivo"), ConteudoDe(resposta, QStringLiteral("xMotivo"))) +
           Elemento(QStringLiteral("cMsg"), ConteudoDe(resposta, QStringLiteral("cMsg"))) +
           Elemento(QStringLiteral("xMsg"), ConteudoDe(resposta, QStringLiteral("xMsg"))) +
           QLatin1String("</infProt></prot") + tagDFe_ + u'>';
}

// Files are read only while both XML texts are empty. A caller that sets them directly must fill
// both, as one alone gives an empty result.
QString TProcDFe::GerarXML() {
    if (XML_DFe.isEmpty() && XML_prot.isEmpty()) {
        nProt = SomenteDigitos(nProt);
        ExigirArquivo(PathDFe);
        const QString documento = LerArquivoLinhas(PathDFe, false);
        // The key is what follows the tag name in the Id attribute: Id="NFe3524..." gives
        // "3524...". It replaces any key set before.
        chDFe = Entre(documento, QLatin1String("Id=\"") + tagDFe_, QStringLiteral("\""));
        if (chDFe.trimmed().isEmpty())
            throw Exception(QStringLiteral("Numero da chave da DFe: Nenhum valor informado"));

        // The two paths exclude each other: with both set no source is chosen, the protocol stays
        // empty and so does the result.
        const bool recibo = !PathRetConsReciDFe.isEmpty();
        const bool situacao = !PathRetConsSitDFe.isEmpty();
        QString protocolo;
        if (!recibo && !situacao) {
            protocolo = ProtocoloDasPropriedades();
        } else if (recibo && !situacao) {
            ExigirArquivo(PathRetConsReciDFe);
            protocolo = ProtocoloDoRecibo(PathRetConsReciDFe);
        } else if (situacao && !recibo) {
            ExigirArquivo(PathRetConsSitDFe);
            protocolo = ProtocoloDaSituacao(PathRetConsSitDFe);
        }
        // Stored only once the protocol step is over, so an exception above leaves both texts
        // empty and the next call starts again from the files.
        XML_DFe = documento;
        XML_prot = protocolo;
    }
    if (XML_DFe.isEmpty() || XML_prot.isEmpty()) return QString();

    // The document element is rebuilt from its xmlns attribute on; a document that does not
    // start that way cannot be wrapped.
    const QString inicio = u'<' + tagDFe_ + QLatin1String(" xmlns");
    const QString fim = QLatin1String("</") + tagDFe_ + u'>';
    // Starting at the element drops an XML declaration, which may stand only at the very beginning
    // of a document and not inside the wrapper.
    const qsizetype a = XML_DFe.indexOf(inicio);
    const qsizetype b = a < 0 ? -1 : XML_DFe.indexOf(fim, a + inicio.size());
    if (b < 0) return QString();
    // The text between the tags is copied unchanged; reformatting it would invalidate a signature
    // made over the document.
    return u'<' + tagGrupo_ + u' ' + nameSpace_ + QLatin1String(" versao=\"") + EscaparXml(versao_) +
           QLatin1String("\">") + inicio + XML_DFe.mid(a + inicio.size(), b - a - inicio.size()) + fim +
           XML_prot + QLatin1String("</") + tagGrupo_ + u'>';
}

} // namespace qelt::fiscal
