#include "fiscal/cte/ProcCTe.h"

#include "fiscal/core/dfe/ProtocoloReciboDFe.h"
#include "fiscal/core/xml/GeradorTexto.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace qelt::fiscal::cte {

namespace {

inline QString S(const char* texto) {
    return QString::fromUtf8(texto);
}

const QString kNameSpaceCTe = QStringLiteral("http://www.portalfiscal.inf.br/cte");

// The element rebuilt from its tags and the text found between them; nothing when the part
// does not hold it, so that no empty element breaks the layout.
QString ElementoDaParte(const QString& parte, const QString& tag) {
    const QString abre = u'<' + tag + u'>';
    const QString fecha = QStringLiteral("</") + tag + u'>';
    if (!parte.contains(abre) || !parte.contains(fecha)) return {};
    return abre + TextoEntre(parte, abre, fecha) + fecha;
}

QString ElementoEscapado(const QString& tag, const QString& valor) {
    return u'<' + tag + u'>' + EscaparXml(valor) + QStringLiteral("</") + tag + u'>';
}

QString LerTexto(const QString& caminho, bool& existe) {
    existe = !caminho.isEmpty() && QFileInfo(caminho).isFile();
    if (!existe) return {};
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        existe = false;
        return {};
    }
    return DecodificarTextoArquivo(LerDispositivoXml(f, caminho));
}

// The key of the first Id attribute that begins with "CTe", without the prefix.
QString ChaveDoId(const QString& xml) {
    static const QRegularExpression id(QStringLiteral("\\bId\\s*=\\s*[\"']CTe([^\"']*)[\"']"));
    return id.match(xml).captured(1);
}

QString AtributoId(const QString& parte) {
    static const QRegularExpression id(QStringLiteral("\\bId\\s*=\\s*[\"']([^\"']*)[\"']"));
    return id.match(parte).captured(1);
}

} // namespace

void TProcCTe::Alerta(const QString& id, const QString& tag, const QString& descricao,
                      const QString& alerta) {
    Gerador.wAlerta(id, tag, descricao, alerta);
}

bool TProcCTe::GerarXML() {
    Gerador.ListaDeAlertas.clear();
    if (XML_CTe.isEmpty() && XML_prot.isEmpty()) LerArquivos();

    if (Gerador.ListaDeAlertas.isEmpty() && !XML_CTe.isEmpty() && !XML_prot.isEmpty()) {
        chCTe = ChaveDoId(XML_CTe);
        bool numero = false;
        const int modelo = chCTe.mid(20, 2).toInt(&numero);
        static const QRegularExpression temCTe(QStringLiteral("<CTe[\\s>]"));
        QString grupo, documento;
        if (numero && modelo == 64) {
            grupo = S("GTVeProc"), documento = S("GTVe");
        } else if (numero && modelo == 67) {
            grupo = S("cteOSProc"), documento = S("CTeOS");
        } else if (XML_CTe.contains(temCTe)) {
            grupo = S("cteProc"), documento = S("CTe");
        } else {
            // The published schema names this wrapper cteProcSimp.
            grupo = S("cteProcSimp"), documento = S("CTeSimp");
        }
        // Only the document element is kept: a declaration or an earlier wrapper goes.
        const QString abre = u'<' + documento + S(" xmlns");
        const QString fecha = S("</") + documento + u'>';
        const qsizetype inicio = XML_CTe.indexOf(abre);
        const qsizetype fim = inicio < 0 ? -1 : XML_CTe.indexOf(fecha, inicio);
        if (fim < 0) {
            // A wrapper without its document would pass for a processed one.
            Alerta(S("XR01"), documento, S("Documento ") + documento, S("Nenhum valor informado"));
        } else {
            Gerador.ArquivoFormatoXML.clear();
            Gerador.Opcoes.NivelIdentacao = 0;
            Gerador.wGrupo(S("?xml version=\"1.0\" encoding=\"UTF-8\"?"), {}, false);
            Gerador.wGrupo(grupo + S(" versao=\"") + EscaparXml(Versao) + S("\" xmlns=\"") + kNameSpaceCTe +
                           u'"');
            Gerador.wTexto(XML_CTe.mid(inicio, fim + fecha.size() - inicio));
            Gerador.wTexto(XML_prot);
            Gerador.wGrupo(u'/' + grupo);
        }
    }
    return Gerador.ListaDeAlertas.isEmpty();
}

void TProcCTe::LerArquivos() {
    const bool semRecibo = PathRetConsReciCTe.isEmpty();
    const bool semSituacao = PathRetConsSitCTe.isEmpty();
    // A number the caller set stays for the protocol built from the properties; an answer
    // must bring its own.
    if (!semRecibo || !semSituacao) nProt.clear();

    bool existe = false;
    const QString documento = LerTexto(PathCTe, existe);
    if (!existe) Alerta(S("XR04"), S("CTe"), S("CTe"), S("Arquivo não encontrado"));
    chCTe = ChaveDoId(documento);
    if (chCTe.trimmed().isEmpty())
        Alerta(S("XR01"), S("ID/CTe"), S("Numero da chave do CTe"), S("Nenhum valor informado"));

    QString protocolo;
    if (semRecibo && semSituacao) {
        if (!chCTe.isEmpty())
            protocolo = ProtocoloDasPropriedades();
        else
            Alerta(S("XR06"), S("RECIBO/SITUAÇÃO"), S("RECIBO/SITUAÇÃO"), S("Arquivo não encontrado"));
    } else if (!semRecibo && semSituacao) {
        const QString resposta = LerTexto(PathRetConsReciCTe, existe);
        if (existe)
            protocolo = ProtocoloDoReciboDFe(Gerador, resposta, S("CTe"), chCTe, nProt);
        else
            Alerta(S("XR06"), S("PROTOCOLO"), S("PROTOCOLO"), S("Arquivo não encontrado"));
    } else if (semRecibo && !semSituacao) {
        const QString resposta = LerTexto(PathRetConsSitCTe, existe);
        if (existe)
            protocolo = ProtocoloDaSituacao(resposta);
        else
            Alerta(S("XR06"), S("SITUAÇÃO"), S("SITUAÇÃO"), S("Arquivo não encontrado"));
    }
    XML_CTe = documento;
    XML_prot = protocolo;
}

// The protocol rebuilt from the authorisation part of a situation answer, or from its
// cancellation part for a cancelled CT-e.
QString TProcCTe::ProtocoloDaSituacao(const QString& resposta) {
    const QString situacao = TextoEntre(resposta, S("<cStat>"), S("</cStat>")).trimmed();
    QString parte;
    if (situacao == QLatin1String("101")) parte = TextoEntre(resposta, S("<infCanc"), S("</infCanc>"));
    if (parte.isEmpty()) parte = TextoEntre(resposta, S("<infProt"), S("</infProt>"));
    // An answer without a protocol of this key (not found, an error page) builds none.
    const QString chave = TextoEntre(parte, S("<chCTe>"), S("</chCTe>")).trimmed();
    if (TextoEntre(parte, S("<nProt>"), S("</nProt>")).trimmed().isEmpty() || chave != chCTe) {
        Alerta(S("XR01"), S("PROTOCOLO/CTe"), S("Numero do protocolo"), S("Nenhum valor informado"));
        return {};
    }
    Id = AtributoId(parte.left(parte.indexOf(u'>') + 1));
    QString xml = S("<protCTe versao=\"") + EscaparXml(Versao) + S("\"><infProt");
    if (!Id.isEmpty()) xml += S(" Id=\"") + Id + u'"';
    xml += u'>';
    for (const char* tag : {"tpAmb", "verAplic", "chCTe", "dhRecbto", "nProt", "digVal", "cStat", "xMotivo"})
        xml += ElementoDaParte(parte, S(tag));
    xml += S("</infProt>");
    if (!TextoEntre(parte, S("<cMsg>"), S("</cMsg>")).trimmed().isEmpty())
        xml += S("<infFisco>") + ElementoDaParte(parte, S("cMsg")) + ElementoDaParte(parte, S("xMsg")) +
               S("</infFisco>");
    return xml + S("</protCTe>");
}

QString TProcCTe::ProtocoloDasPropriedades() const {
    QString xml = S("<protCTe versao=\"") + EscaparXml(Versao) + S("\"><infProt");
    if (!Id.isEmpty()) xml += S(" Id=\"") + EscaparXml(Id) + u'"';
    xml += u'>';
    xml += ElementoEscapado(S("tpAmb"), TpAmbToStr(tpAmb));
    xml += ElementoEscapado(S("verAplic"), verAplic);
    xml += ElementoEscapado(S("chCTe"), chCTe);
    xml += ElementoEscapado(S("dhRecbto"),
                            dhRecbto.isValid() ? dhRecbto.toString(S("yyyy-MM-dd'T'HH:mm:ss")) : QString());
    xml += ElementoEscapado(S("nProt"), nProt);
    xml += ElementoEscapado(S("digVal"), digVal);
    xml += ElementoEscapado(S("cStat"), QString::number(cStat));
    xml += ElementoEscapado(S("xMotivo"), xMotivo);
    xml += S("</infProt>");
    if (cMsg > 0 || !xMsg.isEmpty())
        xml += S("<infFisco>") + ElementoEscapado(S("cMsg"), QString::number(cMsg)) +
               ElementoEscapado(S("xMsg"), xMsg) + S("</infFisco>");
    return xml + S("</protCTe>");
}

} // namespace qelt::fiscal::cte
