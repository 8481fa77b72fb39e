/*
 * Joins an NF-e with its authorisation protocol into one nfeProc text. GerarXML takes both texts
 * from Proc or loads the note from its file and obtains the protocol from an answer file or from
 * Proc's fields. Problems are gathered in Gerador's alert list, which decides both whether the
 * output is written and what is returned. The note's key has to be read before the protocol is
 * built, because the answers are matched against it.
 */
#include "fiscal/nfe/xml/ProcNFeW.h"
#include "fiscal/nfe/xml/TextosEscrita.h"

#include "fiscal/core/dfe/ProtocoloReciboDFe.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/xml/NFeW.h"

#include <QFile>
#include <QFileInfo>

namespace qelt::fiscal::nfe {

namespace {

using escrita::S;

// The first element of that name rebuilt from its tags and the text up to its closing tag.
QString CopiarElemento(const QString& texto, const QString& tag) {
    // The opening tag is matched without attributes, so this suits plain value elements and not
    // ones such as infProt.
    const QString abre = u'<' + tag + u'>';
    const QString fecha = QStringLiteral("</") + tag + u'>';
    return abre + TextoEntre(texto, abre, fecha) + fecha;
}

// `existe` also turns false when the file is there but can't be opened, so callers report both
// cases with the same alert. An empty path counts as missing.
QString LerArquivo(const QString& caminho, bool& existe) {
    existe = !caminho.isEmpty() && QFileInfo::exists(caminho);
    if (!existe) return {};
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        existe = false;
        return {};
    }
    return DecodificarTextoArquivo(LerDispositivoXml(f, caminho));
}

} // namespace

bool TProcNFeW::GerarXML() {
    // Alerts left from an earlier call would suppress this output and make the result false.
    Gerador.ListaDeAlertas.clear();
    // The files are used only when neither text was supplied. One text given by the caller is
    // enough to skip all the reading below.
    if (Proc.XML_NFe.isEmpty() && Proc.XML_prot.isEmpty()) {
        bool existe = false;
        const QString nota = LerArquivo(Proc.PathNFe, existe);
        if (!existe) Gerador.wAlerta(S("XR04"), S("NFE"), S("NFE"), S("Arquivo não encontrado"));
        // The key is what stands between `Id="NFe` and the next quote. It replaces any key the
        // caller had set in Proc.
        Proc.chNFe = TextoEntre(nota, S("Id=\"NFe"), S("\""));
        if (Proc.chNFe.trimmed().isEmpty())
            Gerador.wAlerta(S("XR01"), S("ID/NFE"), S("Numero da chave da NFe"), S("Nenhum valor informado"));

        const bool semRecibo = Proc.PathRetConsReciNFe.isEmpty();
        const bool semSituacao = Proc.PathRetConsSitNFe.isEmpty();
        QString protocolo;
        if (semRecibo && semSituacao) {
            // The key or the protocol number is enough to try building from the fields.
            if (!Proc.chNFe.isEmpty() || !Proc.nProt.isEmpty())
                protocolo = ProtocoloDasPropriedades();
            else
                Gerador.wAlerta(S("XR06"), S("RECIBO/SITUAÇÃO"), S("RECIBO/SITUAÇÃO"),
                                S("Arquivo não encontrado"));
        } else if (!semRecibo && semSituacao) {
            const QString resposta = LerArquivo(Proc.PathRetConsReciNFe, existe);
            if (existe)
                protocolo = ProtocoloDoReciboDFe(Gerador, resposta, S("NFe"), Proc.chNFe, Proc.nProt);
            else
                Gerador.wAlerta(S("XR06"), S("PROTOCOLO"), S("PROTOCOLO"), S("Arquivo não encontrado"));
        } else if (semRecibo && !semSituacao) {
            const QString resposta = LerArquivo(Proc.PathRetConsSitNFe, existe);
            if (!existe)
                Gerador.wAlerta(S("XR06"), S("SITUAÇÃO"), S("SITUAÇÃO"), S("Arquivo não encontrado"));
            else if ((protocolo = ProtocoloDaSituacao(resposta)).isEmpty())
                Gerador.wAlerta(S("XR01"), S("PROTOCOLO/NFe"), S("Protocolo completo da NFe"),
                                S("Nenhum valor informado"));
        }
        // The texts are stored in Proc, so a later call with the same Proc finds them there and
        // does not read the files again.
        Proc.XML_NFe = nota;
        Proc.XML_prot = protocolo;
    }

    if (Gerador.ListaDeAlertas.isEmpty() && !Proc.XML_NFe.isEmpty() && !Proc.XML_prot.isEmpty()) {
        Gerador.ArquivoFormatoXML.clear();
        Gerador.Opcoes.NivelIdentacao = 0;
        Gerador.wGrupo(S("?xml version=\"1.0\" encoding=\"UTF-8\"?"), {}, false);
        Gerador.wGrupo(S("nfeProc versao=\"") + Proc.Versao + S("\" xmlns=\"") +
                       QLatin1String(kNameSpaceNFe) + u'"');
        // Only the NFe element is kept: a declaration, an earlier wrapper or protocol go.
        Gerador.wTexto(S("<NFe xmlns") + TextoEntre(Proc.XML_NFe, S("<NFe xmlns"), S("</NFe>")) +
                       S("</NFe>"));
        // The protocol is already a complete protNFe element, so it is added whole, after the note
        // and before nfeProc closes.
        Gerador.wTexto(Proc.XML_prot);
        Gerador.wGrupo(S("/nfeProc"));
    }
    return Gerador.ListaDeAlertas.isEmpty();
}

QString TProcNFeW::ProtocoloDaSituacao(const QString& resposta) const {
    const QString cStat = TextoEntre(resposta, S("<cStat>"), S("</cStat>")).trimmed();
    // These status codes mean the note was cancelled. The number and date are then taken from the
    // infCanc block instead of infProt.
    const bool cancelada =
        cStat == QLatin1String("101") || cStat == QLatin1String("151") || cStat == QLatin1String("155");
    const QString parte = cancelada ? TextoEntre(resposta, S("<infCanc"), S("</infCanc>"))
                                    : TextoEntre(resposta, S("<infProt"), S("</infProt>"));
    const QString nProt = TextoEntre(parte, S("<nProt>"), S("</nProt>"));
    // Only a whole protocol of this key: an empty, HTML or cut-short answer builds nothing.
    const QString chave = TextoEntre(resposta, S("<chNFe>"), S("</chNFe>")).trimmed();
    // An empty result tells GerarXML to raise its alert. The key is compared only when the note's
    // key is known; an answer about another note is refused here.
    if (cStat.isEmpty() || nProt.trimmed().isEmpty() ||
        TextoEntre(parte, S("<dhRecbto>"), S("</dhRecbto>")).trimmed().isEmpty() || chave.isEmpty() ||
        (!Proc.chNFe.isEmpty() && chave != Proc.chNFe))
        return {};
    QString xml = S("<protNFe versao=\"") + Proc.Versao + S("\"><infProt Id=\"ID") + nProt + S("\">");
    for (const char* tag : {"tpAmb", "verAplic", "chNFe"})
        xml += CopiarElemento(resposta, S(tag));
    // The date and number come from the chosen block, since the answer may hold both an
    // authorisation and a cancellation. The other fields are taken from the answer as a whole, and
    // the three loops together keep the protocol's element order.
    for (const char* tag : {"dhRecbto", "nProt"})
        xml += CopiarElemento(parte, S(tag));
    for (const char* tag : {"digVal", "cStat", "xMotivo", "cMsg", "xMsg"})
        xml += CopiarElemento(resposta, S(tag));
    return xml + S("</infProt></protNFe>");
}

QString TProcNFeW::ProtocoloDasPropriedades() const {
    // The UF is needed only for the time zone. An application version starting with "SV" names a
    // virtual authority and not a state, so the state comes from the key's first two digits: 35
    // leads to SP. Otherwise the version's first two letters are used.
    const QString uf = Proc.verAplic.startsWith(QLatin1String("SV"))
                           ? CodigoUFToUF(Proc.chNFe.left(2).toInt())
                           : Proc.verAplic.left(2);
    // The prefix is added only when missing, so "ID135" stays as it is and "135" becomes "ID135".
    const QString id = Proc.nProt.contains(QLatin1String("ID")) ? Proc.nProt : S("ID") + Proc.nProt;
    // An invalid date gives an empty text here, and the dhRecbto element is then left out below.
    QString dhRecbto = Proc.dhRecbto.toString(S("yyyy-MM-dd'T'HH:mm:ss"));
    if (Proc.Versao.compare(S("3.10")) >= 0 && Proc.dhRecbto.isValid())
        dhRecbto += TNFeW::FusoHorarioUF(uf, Proc.dhRecbto);
    // Field values are plain text, unlike those copied from an answer, so they need escaping: an
    // ampersand in xMotivo would otherwise break the XML.
    auto e = [](const char* tag, const QString& valor) {
        return u'<' + S(tag) + u'>' + EscaparXml(valor) + S("</") + S(tag) + u'>';
    };
    QString xml = S("<protNFe versao=\"") + EscaparXml(Proc.Versao) + S("\"><infProt Id=\"") +
                  EscaparXml(id) + S("\">") + e("tpAmb", TpAmbToStr(Proc.tpAmb)) +
                  e("verAplic", Proc.verAplic) + e("chNFe", Proc.chNFe) +
                  (dhRecbto.isEmpty() ? QString() : e("dhRecbto", dhRecbto)) + e("nProt", Proc.nProt) +
                  e("digVal", Proc.digVal) + e("cStat", QString::number(Proc.cStat)) +
                  e("xMotivo", Proc.xMotivo);
    // An empty message pair would make the processed note invalid under its schema.
    if (Proc.cMsg > 0 || !Proc.xMsg.isEmpty())
        xml += e("cMsg", QString::number(Proc.cMsg)) + e("xMsg", Proc.xMsg);
    return xml + S("</infProt></protNFe>");
}

} // namespace qelt::fiscal::nfe
