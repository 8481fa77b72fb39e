// Every group after the items filled, written in each layout version (XML and TXT), read
// back and carried by the INI: the references hold the forms the writer has always had.
#include "NotaTeste.h"

#include "fiscal/nfe/ini/NFeIniReader.h"
#include "fiscal/nfe/ini/NFeIniWriter.h"
#include "fiscal/nfe/xml/NFeR.h"
#include "fiscal/nfe/xml/NFeW.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

namespace {

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

// Fills the groups after the items with fixed values, replacing or adding to what the note already
// holds. The golden files depend on these values, so changing one here changes the expected XML,
// TXT and INI of the versions that write it.
void PreencherGruposFinais(TNFe& n) {
    TICMSTot& t = n.Total.ICMSTot;
    double v = 1;
    // A running counter gives each total its own number, so two swapped fields show up in the
    // output: vBC is 1, vNF 28 and vTotTrib 29. Inserting or moving a field shifts every value
    // after it, in the next two loops as well.
    for (double* c : {&t.vBC,          &t.vICMS,        &t.vICMSDeson, &t.vFCPUFDest,   &t.vICMSUFDest,
                      &t.vICMSUFRemet, &t.vFCP,         &t.vBCST,      &t.vST,          &t.vFCPST,
                      &t.vFCPSTRet,    &t.qBCMono,      &t.vICMSMono,  &t.qBCMonoReten, &t.vICMSMonoReten,
                      &t.qBCMonoRet,   &t.vICMSMonoRet, &t.vProd,      &t.vFrete,       &t.vSeg,
                      &t.vDesc,        &t.vII,          &t.vIPI,       &t.vIPIDevol,    &t.vPIS,
                      &t.vCOFINS,      &t.vOutro,       &t.vNF,        &t.vTotTrib})
        *c = v++;
    TISSQNtot& s = n.Total.ISSQNtot;
    // The counter goes on from the ICMS totals, so vServ is 30 and vISSRet is 39.
    for (double* c : {&s.vServ, &s.vBC, &s.vISS, &s.vPIS, &s.vCOFINS, &s.vDeducao, &s.vOutro, &s.vDescIncond,
                      &s.vDescCond, &s.vISSRet})
        *c = v++;
    // A null QTime with a valid date makes Qt use midnight, which leaves a date with no meaningful
    // hour.
    s.dCompet = QDateTime(QDate(2026, 3, 9), QTime());
    s.cRegTrib = RTISSMEI;
    TretTrib& r = n.Total.retTrib;
    // Last stretch of the counter, from vRetPIS at 40 to vRetPrev at 46.
    for (double* c :
         {&r.vRetPIS, &r.vRetCOFINS, &r.vRetCSLL, &r.vBCIRRF, &r.vIRRF, &r.vBCRetPrev, &r.vRetPrev})
        *c = v++;

    TTransp& tr = n.Transp;
    tr.modFrete = mfContaTerceiros;
    // Drops any carrier data the note came with, so only the fields set below remain.
    tr.Transporta = {};
    tr.Transporta.CNPJCPF = QStringLiteral("12345678909");
    tr.Transporta.xNome = QStringLiteral("JOSE TRANSPORTES");
    tr.Transporta.IE = QStringLiteral("ISENTO");
    tr.Transporta.xEnder = QStringLiteral("RUA A, 1");
    tr.Transporta.xMun = QStringLiteral("SAO PAULO");
    tr.Transporta.UF = QStringLiteral("SP");
    tr.retTransp.vServ = 100;
    tr.retTransp.vBCRet = 90;
    tr.retTransp.pICMSRet = 12;
    // Agrees with the two lines above: 12% of 90 is 10.8.
    tr.retTransp.vICMSRet = 10.8;
    tr.retTransp.CFOP = QStringLiteral("5.353");
    tr.retTransp.cMunFG = 3550308;
    tr.veicTransp.placa = QStringLiteral("ABC1D23");
    tr.veicTransp.UF = QStringLiteral("SP");
    tr.veicTransp.RNTC = QStringLiteral("123456");
    // New() adds the item to the list and returns it, so the fields are set in place and the
    // trailers keep this order.
    for (const char* placa : {"DEF4G56", "HIJ7K89"}) {
        TReboqueCollectionItem& b = *tr.Reboque.New();
        b.placa = QString::fromLatin1(placa);
        b.UF = QStringLiteral("MG");
        b.RNTC = QStringLiteral("654321");
    }
    TVolCollectionItem& vol = *tr.Vol.New();
    vol.qVol = 3;
    vol.esp = QStringLiteral("CAIXA");
    vol.marca = QStringLiteral("QELT");
    vol.nVol = QStringLiteral("1-3");
    vol.pesoL = 10.5;
    vol.pesoB = 11.25;
    vol.Lacres.New()->nLacre = QStringLiteral("L1");
    vol.Lacres.New()->nLacre = QStringLiteral("L2");

    // The billing figures agree with each other: 30 less 1 is 29, which is also the sum of the two
    // instalments of 14.5 and the amount on the card.
    n.Cobr.Fat.nFat = QStringLiteral("FAT-1");
    n.Cobr.Fat.vOrig = 30;
    n.Cobr.Fat.vDesc = 1;
    n.Cobr.Fat.vLiq = 29;
    for (int i = 1; i <= 2; ++i) {
        TDupCollectionItem& d = *n.Cobr.Dup.New();
        d.nDup = QStringLiteral("00%1").arg(i);
        // The month follows the counter, so instalment 001 falls due on 10 April 2026 and 002 on
        // 10 May.
        d.dVenc = QDateTime(QDate(2026, 3 + i, 10), QTime());
        d.vDup = 14.5;
    }
    // Payments already in the note would come before these in the output, so the list starts
    // empty.
    n.pag.Clear();
    TpagCollectionItem& p = *n.pag.New();
    p.indPag = ipPrazo;
    p.tPag = fpCartaoCredito;
    p.vPag = 29;
    p.dPag = QDateTime(QDate(2026, 3, 10), QTime());
    p.CNPJPag = QStringLiteral("11222333000181");
    p.UFPag = QStringLiteral("SP");
    p.tpIntegra = tiPagNaoIntegrado;
    p.CNPJ = QStringLiteral("11444777000161");
    p.tBand = bcElo;
    p.cAut = QStringLiteral("AUT123");
    p.CNPJReceb = QStringLiteral("11222333000181");
    p.idTermPag = QStringLiteral("TERM1");
    // A second payment line with few fields set, beside the full card line above. Its 5 comes back
    // as vTroco, so the net paid stays 29.
    TpagCollectionItem& dinheiro = *n.pag.New();
    dinheiro.tPag = fpDinheiro;
    dinheiro.xPag = QStringLiteral("Especie");
    dinheiro.vPag = 5;
    n.pag.vTroco = 5;

    n.infIntermed.CNPJ = QStringLiteral("11444777000161");
    n.infIntermed.idCadIntTran = QStringLiteral("LOJA-1");
    n.InfAdic.infAdFisco = QStringLiteral("Fisco");
    n.InfAdic.infCpl = QStringLiteral("Complemento");
    TobsContCollectionItem& oc = *n.InfAdic.obsCont.New();
    // The blanks around the name are part of the value; the references fix what the writer makes
    // of them.
    oc.xCampo = QStringLiteral(" Pedido ");
    oc.xTexto = QStringLiteral("P-1");
    TobsFiscoCollectionItem& of = *n.InfAdic.obsFisco.New();
    of.xCampo = QStringLiteral("Regime");
    of.xTexto = QStringLiteral("Especial");
    TprocRefCollectionItem& pr = *n.InfAdic.procRef.New();
    pr.nProc = QStringLiteral("PROC-9");
    pr.indProc = ipJusticaFederal;
    pr.tpAto = taTermoAcordo;
    n.exporta.UFembarq = QStringLiteral("RJ");
    n.exporta.xLocEmbarq = QStringLiteral("Porto");
    n.exporta.UFSaidaPais = QStringLiteral("SP");
    n.exporta.xLocExporta = QStringLiteral("Santos");
    n.exporta.xLocDespacho = QStringLiteral("Campinas");
    n.compra.xNEmp = QStringLiteral("EMP-1");
    n.compra.xPed = QStringLiteral("PED-1");
    n.compra.xCont = QStringLiteral("CONT-1");
    Tcana& c = n.cana;
    c.safra = QStringLiteral("2025/2026");
    c.ref = QStringLiteral("03/2026");
    TForDiaCollectionItem& f = *c.fordia.New();
    f.dia = 7;
    // Ten decimal places exercise the precision of the quantity. The totals below follow from it:
    // adding the earlier 10 gives 1244.5678901234.
    f.qtde = 1234.5678901234;
    c.qTotMes = 1234.5678901234;
    c.qTotAnt = 10;
    c.qTotGer = 1244.5678901234;
    TDeducCollectionItem& de = *c.deduc.New();
    de.xDed = QStringLiteral("Taxa");
    de.vDed = 2.5;
    c.vFor = 100;
    c.vTotDed = 2.5;
    c.vLiqFor = 97.5;
    n.infRespTec.CNPJ = QStringLiteral("11222333000181");
    n.infRespTec.xContato = QStringLiteral("Suporte");
    n.infRespTec.email = QStringLiteral("suporte@qelt.com.br");
    n.infRespTec.fone = QStringLiteral("1133334444");
    n.agropecuario.guiaTransito.tpGuia = tpgGTA;
    n.agropecuario.guiaTransito.UFGuia = QStringLiteral("SP");
    n.agropecuario.guiaTransito.serieGuia = QStringLiteral("A");
    n.agropecuario.guiaTransito.nGuia = QStringLiteral("123");
}

// Writes the note with the same writer settings each time, so texts from the original and from
// notes read back can be compared. The CSRT values are set on the writer rather than taken from
// the note, so every write has to supply them. Without a txt pointer only the XML is asked for.
QString EscreverGruposFinais(TNFe& n, QString* txt = nullptr) {
    TNFeW w(n);
    w.IdCSRT = 1;
    w.CSRT = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
    // Has to be set before GerarXml, because the TXT is collected from the same run.
    w.Opcoes.GerarTXTSimultaneamente = txt != nullptr;
    w.GerarXml();
    if (txt) *txt = w.Gerador.ArquivoFormatoTXT;
    return w.Gerador.ArquivoFormatoXML;
}

// The INI's sections of these groups, [Total] through [guiaTransito].
QString SecoesFinais(const QString& ini) {
    const qsizetype inicio = ini.indexOf(QLatin1String("[Total]"));
    // The search restarts one character past the opening bracket of [guiaTransito], so it finds
    // the next section's bracket and the cut ends just before it.
    const qsizetype fim = ini.indexOf(u'[', ini.indexOf(QLatin1String("[guiaTransito]")) + 1);
    // With no [Total], or with no section after [guiaTransito], the whole INI is returned.
    return inicio < 0 || fim < 0 ? ini : ini.mid(inicio, fim - inicio);
}

// Both sides of a comparison go through the same normalisation, and std::string lets gtest print
// them readably when they differ.
std::string Linhas(const QString& xml) {
    return qelt::test::XmlParaComparar(xml).toStdString();
}

// Each case checks the written XML and TXT against the references, then makes two round trips,
// through the XML and through the INI. The trips compare rewritten XML rather than whole notes, so
// a field that a version does not write is not required to come back.
TEST(GruposFinais, EmCadaVersaoComoSempreForamEscritosLidosELevadosPeloIni) {
    // The NFC-e takes the same tables; from 3.00 it has a pag group per payment line.
    const std::pair<int, const char*> casos[] = {
        {55, "4.00"}, {55, "3.10"}, {55, "2.00"}, {65, "4.00"}, {65, "3.10"}};
    for (const auto& [modelo, versao] : casos) {
        SCOPED_TRACE(modelo);
        SCOPED_TRACE(versao);
        TNFe n;
        qelt::test::PreencherNota(n, modelo);
        PreencherGruposFinais(n);
        // Set after the filling and before any writing. The number drives the layout, while the
        // text form is kept for the file names, where 4.00 must not become 4.
        n.infNFe.Versao = QString::fromLatin1(versao).toDouble();
        if (modelo == 65) {
            n.infNFeSupl.qrCode = QStringLiteral("https://www.nfce.fazenda.sp.gov.br/qrcode?p=") +
                                  QString(44, u'1') + QStringLiteral("|2|1|1|AB");
            n.infNFeSupl.urlChave = QStringLiteral("https://www.nfce.fazenda.sp.gov.br/consulta");
        }
        QString txt;
        const QString xml = EscreverGruposFinais(n, &txt);
        // Model 65 has its own references: version 4.00 uses grupos-finais-65-4.00, while model 55
        // uses grupos-finais-4.00.
        const QString base =
            QStringLiteral("fiscal/nfe/xml/golden/grupos-finais-%1%2")
                .arg(modelo == 65 ? QStringLiteral("65-") : QString(), QLatin1String(versao));
        EXPECT_GOLDEN(qelt::test::XmlParaComparar(xml), base + QStringLiteral(".xml"));
        EXPECT_GOLDEN(txt.toUtf8(), base + QStringLiteral(".txt"));

        // The reader fills an empty note, so whatever the rewritten XML holds came from the text
        // or from the writer's settings.
        TNFe lida;
        TNFeR r(lida);
        r.Leitor.Arquivo = xml;
        r.LerXml();
        EXPECT_EQ(Linhas(EscreverGruposFinais(lida)), Linhas(xml));
        // Compared as objects too, so a difference in these lists is caught at the note itself and
        // not just in its text.
        EXPECT_EQ(lida.Cobr, n.Cobr);
        EXPECT_EQ(lida.cana.fordia, n.cana.fordia);

        // Made from the original note, not from the one read back, so an INI failure is
        // independent of the XML reader.
        const QString ini = TNFeIniWriter(n).GravarIni();
        EXPECT_GOLDEN(SecoesFinais(ini).toUtf8(), base + QStringLiteral(".ini"));
        TNFe doIni;
        TNFeIniReader(doIni).LerIni(ini);
        // The INI has to carry the rest of the note as well, since the full XML is compared here
        // and not just the sections cut out for the reference.
        EXPECT_EQ(Linhas(EscreverGruposFinais(doIni)), Linhas(xml));
    }
}

} // namespace
