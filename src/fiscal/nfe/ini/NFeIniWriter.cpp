#include "fiscal/nfe/ini/NFeIniWriter.h"

#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/nfe/ini/IniNFe.h"
#include "fiscal/nfe/ini/SecoesIni.h"
#include "fiscal/nfe/ini/SecoesReformaIni.h"
#include "fiscal/nfe/modelo/ExcecaoNFe.h"

namespace qelt::fiscal::nfe {

// Shared with the item sections.
QString NomeEntradaIni(const QString& base, const QString& dono, int numero, int largura);
void EscreverItemIni(TIniNFe& ini, TDetCollectionItem& det, int numero, double versao);

namespace {

void EscreverRefs(TIniNFe& ini, TNFrefCollection& refs) {
    for (int i = 0; i < refs.Count(); ++i) {
        TNFrefCollectionItem& r = refs[i];
        const QString s = NomeEntradaIni(QStringLiteral("NFRef"), {}, i + 1, 3);
        auto w = [&](const char* chave, const QString& valor) {
            ini.Escrever(s, QLatin1String(chave), valor);
        };
        if (!r.refNFe.trimmed().isEmpty()) {
            w("Tipo", QStringLiteral("NFe"));
            w("refNFe", r.refNFe);
        } else if (!r.refNFeSig.trimmed().isEmpty()) {
            w("Tipo", QStringLiteral("NFe"));
            w("refNFeSig", r.refNFeSig);
        } else if (!r.RefNF.CNPJ.trimmed().isEmpty()) {
            w("Tipo", QStringLiteral("NF"));
            w("cUF", QString::number(r.RefNF.cUF));
            w("AAMM", r.RefNF.AAMM);
            w("CNPJ", r.RefNF.CNPJ);
            w("Modelo", QString::number(r.RefNF.modelo));
            w("Serie", QString::number(r.RefNF.serie));
            w("nNF", QString::number(r.RefNF.nNF));
        } else if (!r.RefNFP.CNPJCPF.trimmed().isEmpty()) {
            w("Tipo", QStringLiteral("NFP"));
            w("cUF", QString::number(r.RefNFP.cUF));
            w("AAMM", r.RefNFP.AAMM);
            w("CNPJ", r.RefNFP.CNPJCPF);
            w("IE", r.RefNFP.IE);
            w("Modelo", r.RefNFP.modelo);
            w("Serie", QString::number(r.RefNFP.serie));
            w("nNF", QString::number(r.RefNFP.nNF));
        } else if (!r.refCTe.trimmed().isEmpty()) {
            w("Tipo", QStringLiteral("CTe"));
            w("refCTe", r.refCTe);
        } else if (!r.RefECF.nCOO.trimmed().isEmpty()) {
            w("Tipo", QStringLiteral("ECF"));
            // Written under "mod", which the reader takes, so the model comes back.
            w("mod", ModECFRefToStr(r.RefECF.modelo));
            w("nECF", r.RefECF.nECF);
            w("nCOO", r.RefECF.nCOO);
        }
    }
}

void EscreverFechamento(TIniNFe& ini, TNFe& nfe) {
    GravarCamposIni(ini, QStringLiteral("Total"), CamposICMSTotIni(nfe.Total.ICMSTot));
    GravarCamposIni(ini, QStringLiteral("ISSQNtot"), CamposISSQNtotIni(nfe.Total.ISSQNtot));
    GravarCamposIni(ini, QStringLiteral("retTrib"), CamposRetTribIni(nfe.Total.retTrib));
    GravarCamposIni(ini, QStringLiteral("Transportador"), CamposTranspIni(nfe.Transp));
    for (int i = 0; i < nfe.Transp.Reboque.Count(); ++i) {
        GravarCamposIni(ini, NomeEntradaIni(QStringLiteral("Reboque"), {}, i + 1, 3),
                        CamposReboqueIni(nfe.Transp.Reboque[i]));
    }
    for (int i = 0; i < nfe.Transp.Vol.Count(); ++i) {
        TVolCollectionItem& vol = nfe.Transp.Vol[i];
        const QString n = NomeEntradaIni(QString(), {}, i + 1, 3);
        GravarCamposIni(ini, QStringLiteral("Volume") + n, CamposVolIni(vol));
        for (int k = 0; k < vol.Lacres.Count(); ++k)
            GravarCamposIni(ini, NomeEntradaIni(QStringLiteral("Lacre"), n, k + 1, 3),
                            CamposLacreIni(vol.Lacres[k]));
    }
    GravarCamposIni(ini, QStringLiteral("Fatura"), CamposFatIni(nfe.Cobr.Fat));
    for (int i = 0; i < nfe.Cobr.Dup.Count(); ++i)
        GravarCamposIni(ini, NomeEntradaIni(QStringLiteral("Duplicata"), {}, i + 1, 3),
                        CamposDupIni(nfe.Cobr.Dup[i]));
    QString ultimoPag;
    for (int i = 0; i < nfe.pag.Count(); ++i) {
        ultimoPag = NomeEntradaIni(QStringLiteral("pag"), {}, i + 1, 3);
        GravarCamposIni(ini, ultimoPag, CamposPagIni(nfe.pag[i]));
    }
    if (!ultimoPag.isEmpty()) ini.Escrever(ultimoPag, QStringLiteral("vTroco"), NumeroIni(nfe.pag.vTroco));
    GravarCamposIni(ini, QStringLiteral("infIntermed"), CamposInfIntermedIni(nfe.infIntermed));
    GravarCamposIni(ini, QStringLiteral("DadosAdicionais"), CamposInfAdicIni(nfe.InfAdic));
    for (int i = 0; i < nfe.InfAdic.obsCont.Count(); ++i)
        GravarCamposIni(ini, NomeEntradaIni(QStringLiteral("InfAdic"), {}, i + 1, 3),
                        CamposObsContIni(nfe.InfAdic.obsCont[i]));
    for (int i = 0; i < nfe.InfAdic.obsFisco.Count(); ++i)
        GravarCamposIni(ini, NomeEntradaIni(QStringLiteral("ObsFisco"), {}, i + 1, 3),
                        CamposObsFiscoIni(nfe.InfAdic.obsFisco[i]));
    for (int i = 0; i < nfe.InfAdic.procRef.Count(); ++i)
        GravarCamposIni(ini, NomeEntradaIni(QStringLiteral("procRef"), {}, i + 1, 3),
                        CamposProcRefIni(nfe.InfAdic.procRef[i]));
    if (!nfe.exporta.UFembarq.isEmpty() || !nfe.exporta.UFSaidaPais.isEmpty())
        GravarCamposIni(ini, QStringLiteral("Exporta"), CamposExportaIni(nfe.exporta));
    if (!nfe.compra.xNEmp.isEmpty())
        GravarCamposIni(ini, QStringLiteral("Compra"), CamposCompraIni(nfe.compra));
    GravarCamposIni(ini, QStringLiteral("cana"), CamposCanaIni(nfe.cana));
    for (int i = 0; i < nfe.cana.fordia.Count(); ++i)
        GravarCamposIni(ini, NomeEntradaIni(QStringLiteral("forDia"), {}, i + 1, 3),
                        CamposForDiaIni(nfe.cana.fordia[i]));
    for (int i = 0; i < nfe.cana.deduc.Count(); ++i)
        GravarCamposIni(ini, NomeEntradaIni(QStringLiteral("deduc"), {}, i + 1, 3),
                        CamposDeducIni(nfe.cana.deduc[i]));
    GravarCamposIni(ini, QStringLiteral("infNFeSupl"), CamposInfNFeSuplIni(nfe.infNFeSupl));
    GravarCamposIni(ini, QStringLiteral("infRespTec"), CamposInfRespTecIni(nfe.infRespTec));
    for (int i = 0; i < nfe.agropecuario.defensivo.Count(); ++i)
        GravarCamposIni(ini, NomeEntradaIni(QStringLiteral("defensivo"), {}, i + 1, 2),
                        CamposDefensivoIni(nfe.agropecuario.defensivo[i]));
    if (nfe.agropecuario.guiaTransito.tpGuia != tpgNenhum)
        GravarCamposIni(ini, QStringLiteral("guiaTransito"),
                        CamposGuiaTransitoIni(nfe.agropecuario.guiaTransito));
    GravarSecoesReformaIni(ini, SecoesReformaTotalIni(nfe.IBSCBSSelTot));
    // The authorisation, for the reader of the text only: the note reader doesn't take it back.
    if (!nfe.procNFe.nProt.isEmpty()) {
        const QString p = QStringLiteral("procNFe");
        ini.Escrever(p, QStringLiteral("tpAmb"), TpAmbToStr(nfe.procNFe.tpAmb));
        ini.Escrever(p, QStringLiteral("verAplic"), nfe.procNFe.verAplic);
        ini.Escrever(p, QStringLiteral("chNFe"), nfe.procNFe.chNFe);
        ini.Escrever(p, QStringLiteral("dhRecbto"), DataHoraTextoIni(nfe.procNFe.dhRecbto));
        ini.Escrever(p, QStringLiteral("nProt"), nfe.procNFe.nProt);
        ini.Escrever(p, QStringLiteral("digVal"), nfe.procNFe.digVal);
        ini.Escrever(p, QStringLiteral("cStat"), QString::number(nfe.procNFe.cStat));
        ini.Escrever(p, QStringLiteral("xMotivo"), nfe.procNFe.xMotivo);
    }
}

} // namespace

QString TNFeIniWriter::GravarIni() {
    if (!ValidarChave(NFe.infNFe.ID))
        throw EVizeNFeException(QStringLiteral("NFe Inconsistente para gerar INI. Chave Inválida."));
    TIniNFe ini;
    GravarCamposIni(ini, QStringLiteral("infNFe"), CamposInfNFeIni(NFe.infNFe, {}));
    GravarCamposIni(ini, QStringLiteral("Identificacao"), CamposIdeIni(NFe.Ide));
    EscreverRefs(ini, NFe.Ide.NFref);
    GravarCamposIni(ini, QStringLiteral("Emitente"), CamposEmitIni(NFe.Emit));
    if (!NFe.Avulsa.CNPJ.isEmpty())
        GravarCamposIni(ini, QStringLiteral("Avulsa"), CamposAvulsaIni(NFe.Avulsa));
    TCamposIni dest = CamposDestIni(NFe.Dest);
    if (NFe.Dest.idEstrangeiro.isEmpty()) dest.front().escrita = false;
    GravarCamposIni(ini, QStringLiteral("Destinatario"), dest);
    if (!NFe.Retirada.CNPJCPF.isEmpty())
        GravarCamposIni(ini, QStringLiteral("Retirada"), CamposLocalIni(NFe.Retirada));
    if (!NFe.Entrega.CNPJCPF.isEmpty())
        GravarCamposIni(ini, QStringLiteral("Entrega"), CamposLocalIni(NFe.Entrega));
    for (int i = 0; i < NFe.autXML.Count(); ++i)
        ini.Escrever(NomeEntradaIni(QStringLiteral("autXML"), {}, i + 1, 2), QStringLiteral("CNPJCPF"),
                     NFe.autXML[i].CNPJCPF);
    for (int i = 0; i < NFe.Det.Count(); ++i)
        EscreverItemIni(ini, NFe.Det[i], i + 1, NFe.infNFe.Versao);
    EscreverFechamento(ini, NFe);
    return ini.Texto();
}

} // namespace qelt::fiscal::nfe
