/*
 * Writes the query for a batch's receipt and reads the answer, down to its single protocols.
 * Element names are a fixed stem plus tagGrupoMsg, so the same code serves several document kinds.
 * Reading leans on the state of Leitor: rExtrai selects a group and the rCampo calls after it read
 * from that group, which makes the order of the calls part of the logic. The caller loads
 * Leitor.Arquivo before LerXML.
 */
#include "fiscal/core/webservices/ConsReciDFe.h"

#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/core/xml/XmlBemFormado.h"

namespace qelt::fiscal {

namespace {

TpcnTipoAmbiente Ambiente(const QVariant& v) {
    bool ok = false;
    return StrToTpAmb(ok, v.toString());
}

} // namespace

bool TConsReciDFe::GerarXML() {
    Gerador.ArquivoFormatoXML.clear();
    // NameSpace goes into the start tag as it stands, so it must be a whole xmlns attribute; with
    // the suffix "NFe" the element is consReciNFe.
    Gerador.wGrupo(QStringLiteral("consReci") + tagGrupoMsg + u' ' + NameSpace +
                   QStringLiteral(" versao=\"") + Versao + u'"');
    Gerador.wCampo(tcStr, QStringLiteral("BP03"), QStringLiteral("tpAmb"), 1, 1, 1, TpAmbToStr(tpAmb),
                   QStringLiteral("Identificação do Ambiente"));
    Gerador.wCampo(tcEsp, QStringLiteral("BP04"), QStringLiteral("nRec"), 15, 15, 1, nRec,
                   QStringLiteral("Numero do recibo"));
    Gerador.wGrupo(QStringLiteral("/consReci") + tagGrupoMsg);
    return Gerador.ListaDeAlertas.isEmpty();
}

QString TConsReciDFe::ObterNomeArquivo() const {
    return SomenteDigitos(nRec) + QStringLiteral("-ped-rec.xml");
}

bool TRetConsReciDFe::LerXML() {
    try {
        ExigirXmlBemFormado(Leitor.Arquivo); // a lost end tag would read as an absent group
        Leitor.Grupo = Leitor.Arquivo;
        if (Leitor.rExtrai(1, QStringLiteral("retConsReci") + tagGrupoMsg).isEmpty()) return false;
        versao = Leitor.rAtributo(QStringLiteral("versao")).toString();
        tpAmb = Ambiente(Leitor.rCampo(tcStr, QStringLiteral("tpAmb")));
        verAplic = Leitor.rCampo(tcStr, QStringLiteral("verAplic")).toString();
        nRec = Leitor.rCampo(tcStr, QStringLiteral("nRec")).toString();
        cStat = LerCStatResposta(Leitor.rCampo(tcEsp, QStringLiteral("cStat")).toString().trimmed());
        xMotivo = Leitor.rCampo(tcStr, QStringLiteral("xMotivo")).toString();
        cUF = Leitor.rInteiroEstrito(QStringLiteral("cUF"));
        cMsg = Leitor.rInteiroEstrito(QStringLiteral("cMsg"));
        xMsg = Leitor.rCampo(tcStr, QStringLiteral("xMsg")).toString();
        // Another status still counts as a successful reading: the return value tells whether the
        // answer could be read, not whether the batch was accepted.
        if (cStat != 104) return true;

        for (int i = 1;; ++i) {
            // Occurrences are counted from 1 and the first missing one ends the loop.
            if (Leitor.rExtrai(1, QStringLiteral("prot") + tagGrupoMsg, QString(), i).isEmpty()) break;
            TProtDFeCollectionItem& item = ProtDFe.New();
            // Taken before the next rExtrai, which replaces Grupo with the inner infProt.
            item.XMLprotDFe = Leitor.Grupo;
            // A protocol without infProt stays in the list with just its raw text; its other
            // fields keep their defaults.
            if (Leitor.rExtrai(2, QStringLiteral("infProt")).isEmpty()) continue;
            item.Id = Leitor.rAtributo(QStringLiteral("Id="), QStringLiteral("infProt")).toString();
            item.tpAmb = Ambiente(Leitor.rCampo(tcStr, QStringLiteral("tpAmb")));
            item.verAplic = Leitor.rCampo(tcStr, QStringLiteral("verAplic")).toString();
            item.chDFe = Leitor.rCampo(tcStr, QStringLiteral("ch") + tagGrupoMsg).toString();
            item.dhRecbto =
                LerDataHoraResposta(Leitor.rCampo(tcEsp, QStringLiteral("dhRecbto")).toString().trimmed(),
                                    QStringLiteral("dhRecbto"));
            item.nProt = Leitor.rCampo(tcStr, QStringLiteral("nProt")).toString();
            item.digVal = Leitor.rCampo(tcStr, QStringLiteral("digVal")).toString();
            item.cStat = LerCStatResposta(Leitor.rCampo(tcEsp, QStringLiteral("cStat")).toString().trimmed());
            item.xMotivo = Leitor.rCampo(tcStr, QStringLiteral("xMotivo")).toString();
            item.cMsg = Leitor.rInteiroEstrito(QStringLiteral("cMsg"));
            item.xMsg = Leitor.rCampo(tcStr, QStringLiteral("xMsg")).toString();
        }
        return true;
    } catch (const std::exception&) {
        // Fields read before the exception keep their new values, so on false the object may be
        // half filled.
        return false;
    }
}

} // namespace qelt::fiscal
