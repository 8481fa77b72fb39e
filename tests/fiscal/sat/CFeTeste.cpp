/*
 * Shared helpers for the CF-e tests. PreencherVenda builds a sale whose amounts agree with each
 * other, PassaXmllint and XPath run the external xmllint program on XML, and the MesmoCFe
 * functions compare two models group by group. The checks return an AssertionResult, so a failing
 * EXPECT_TRUE prints the reason, such as the name of the group that differs. AlertasCFe runs the
 * writer for the alerts it collects.
 */
#include "CFeTeste.h"

#include "fiscal/sat/cfe/CFeW.h"
#include "support/Paths.h"

#include <QProcess>
#include <QTemporaryFile>

namespace qelt::fiscal::cfe::teste {

// Expects an empty model: plain fields are overwritten, but New() adds to the items, payments and
// observations, so a second call would double them. Several tests depend on the exact values here,
// among them the writer tests that look for literal lines.
void PreencherVenda(TCFe& cfe) {
    cfe.infCFe.versao = 0.07;
    cfe.infCFe.versaoDadosEnt = 0.07;
    cfe.infCFe.versaoSB = 10000;
    cfe.infCFe.ID = QStringLiteral("35240161478004000174599000040190001234829100");

    Tide& ide = cfe.ide;
    ide.cUF = 35;
    ide.cNF = 482910;
    ide.modelo = 59;
    ide.nserieSAT = 900004019;
    ide.nCFe = 123;
    ide.SetdEmi(QDate(2024, 1, 15));
    ide.SethEmi(QTime(14, 30, 52));
    ide.cDV = 0;
    ide.tpAmb = taHomologacao;
    ide.CNPJ = QStringLiteral("16716114000172");
    ide.signAC = QStringLiteral("SGR-SAT SISTEMA DE GESTAO E RETAGUARDA DO SAT");
    ide.numeroCaixa = 1;

    TEmit& e = cfe.Emit;
    // Written with its punctuation on purpose: after going through the XML, tests expect the bare
    // digits 61478004000174.
    e.CNPJ = QStringLiteral("61.478.004/0001-74");
    e.xNome = QStringLiteral("PADARIA EXEMPLO LTDA");
    e.xFant = QStringLiteral("PADARIA EXEMPLO");
    e.EnderEmit.xLgr = QStringLiteral("RUA DAS FLORES");
    e.EnderEmit.nro = QStringLiteral("7");
    e.EnderEmit.xBairro = QStringLiteral("CENTRO");
    e.EnderEmit.xMun = QStringLiteral("SAO PAULO");
    e.EnderEmit.CEP = 1001000;
    e.IE = QStringLiteral("111.111.111.111");
    e.cRegTrib = RTSimplesNacional;
    e.indRatISSQN = irNao;

    cfe.Dest.CNPJCPF = QStringLiteral("123.456.789-09");
    cfe.Dest.xNome = QStringLiteral("JOSE DA SILVA");
    cfe.Entrega.xLgr = QStringLiteral("AV PAULISTA");
    cfe.Entrega.nro = QStringLiteral("1");
    cfe.Entrega.xBairro = QStringLiteral("BELA VISTA");
    cfe.Entrega.xMun = QStringLiteral("SAO PAULO");
    cfe.Entrega.UF = QStringLiteral("SP");

    TDetCollectionItem* cafe = cfe.Det.New();
    cafe->nItem = 1;
    cafe->Prod.cProd = QStringLiteral("1001");
    cafe->Prod.cEAN = QStringLiteral("7891000315507");
    // The accent and the two spaces in a row are test data too; the INI round trip compares this
    // text as it stands.
    cafe->Prod.xProd = QStringLiteral("CAFÉ TORRADO  500G");
    cafe->Prod.NCM = QStringLiteral("09012100");
    cafe->Prod.CFOP = QStringLiteral("5.102");
    cafe->Prod.uCom = QStringLiteral("UN");
    cafe->Prod.qCom = 2;
    cafe->Prod.vUnCom = 12.5;
    cafe->Prod.vProd = 25;
    cafe->Prod.vDesc = 1;
    // Price less discount: 2 x 12.50 = 25, less 1 = 24.
    cafe->Prod.vItem = 24;
    cafe->Imposto.vItem12741 = 3.5;
    cafe->Imposto.ICMS.CSOSN = csosn102;
    cafe->Imposto.PIS.CST = pis49;
    cafe->Imposto.COFINS.CST = cof49;

    TDetCollectionItem* gasolina = cfe.Det.New();
    gasolina->nItem = 2;
    TProd& g = gasolina->Prod;
    g.cProd = QStringLiteral("3003");
    g.xProd = QStringLiteral("GASOLINA COMUM");
    g.NCM = QStringLiteral("27101259");
    g.CFOP = QStringLiteral("5656");
    g.uCom = QStringLiteral("L");
    g.qCom = 10.5;
    g.vUnCom = 5.899;
    // 10.5 x 5.899 = 61.9395, rounded to 61.94.
    g.vProd = 61.94;
    g.vItem = 61.94;
    g.EhCombustivel = true;
    TImposto& gi = gasolina->Imposto;
    gi.ICMS.CSOSN = csosn900;
    // This rate is a percentage: 12% of 61.94 is 7.43. The PIS rate below is a fraction: 61.94 x
    // 0.0165 = 1.02.
    gi.ICMS.pICMS = 12;
    gi.ICMS.vICMS = 7.43;
    gi.PIS.CST = pis01;
    gi.PIS.vBC = 61.94;
    gi.PIS.pPIS = 0.0165;
    gi.PIS.vPIS = 1.02;
    gi.PISST.vBc = 10;
    gi.PISST.pPis = 0.0165;
    // 10 x 0.0165 = 0.165, rounded to 0.17.
    gi.PISST.vPIS = 0.17;
    gi.COFINS.CST = cof03;
    // COFINS is charged by quantity here, not by value: 10.5 x 0.1 = 1.05. This covers the other
    // way of giving a tax.
    gi.COFINS.qBCProd = 10.5;
    gi.COFINS.vAliqProd = 0.1;
    gi.COFINS.vCOFINS = 1.05;

    TTotal& t = cfe.Total;
    t.ICMSTot.vICMS = 7.43;
    // Both products before discounts: 25 + 61.94 = 86.94.
    t.ICMSTot.vProd = 86.94;
    t.ICMSTot.vDesc = 1;
    t.ICMSTot.vPIS = 1.02;
    t.ICMSTot.vCOFINS = 1.05;
    t.ICMSTot.vPISST = 0.17;
    // 86.94 less the item discount of 1 and the subtotal discount of 0.94 set below gives 85.
    t.vCFe = 85;
    t.DescAcrEntr.vDescSubtot = 0.94;
    t.vCFeLei12741 = 5;

    // cMP is left at its initial value here, while the second payment sets its own.
    TMPCollectionItem* dinheiro = cfe.Pagto.New();
    dinheiro->vMP = 50;
    TMPCollectionItem* cartao = cfe.Pagto.New();
    cartao->cMP = mpCartaodeDebito;
    cartao->vMP = 40;
    cartao->cAdmC = 4;
    // 50 + 40 = 90 is paid for a sale of 85, which leaves 5 in change.
    cfe.Pagto.vTroco = 5;

    cfe.InfAdic.infCpl = QStringLiteral("Pedido  42");
    // Placed inside InfAdic, which suits layout 0.07; tests with data version 0.09 clear this list
    // and use the one at the root.
    TobsFiscoCollectionItem* obs = cfe.InfAdic.obsFisco.New();
    obs->xCampo = QStringLiteral("xCampo1");
    obs->xTexto = QStringLiteral("xTexto1");
}

QString ArquivoTeste(const QString& relativo) {
    return qelt::test::TestFile(QStringLiteral("fiscal/sat/") + relativo);
}

::testing::AssertionResult PassaXmllint(const QByteArray& xml) {
    QTemporaryFile f;
    if (!f.open()) return ::testing::AssertionFailure() << "no temporary file";
    f.write(xml);
    // The file stays open, so without the flush xmllint could read it before the buffered bytes
    // arrive.
    f.flush();
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--nonet"), f.fileName()});
    // False when the program could not be started or is still running after 30 seconds; both are
    // reported as a failure, not skipped.
    if (!p.waitForFinished(30000)) return ::testing::AssertionFailure() << "xmllint did not run";
    if (p.exitCode() == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << p.readAllStandardError().constData() << "\n" << xml.constData();
}

// Wrapping the expression in string() gives the text of the first match, an empty string when
// nothing matches, and the digits of a number, so count(//det) works as well. Trimming removes the
// line break that xmllint adds.
QString XPath(const QString& arquivo, const QString& expressao) {
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--nonet"), QStringLiteral("--xpath"),
                                        QStringLiteral("string(%1)").arg(expressao), arquivo});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

namespace {

::testing::AssertionResult MesmaAssinatura(const TSignature& a, const TSignature& b) {
    if (a.URI == b.URI && a.DigestValue == b.DigestValue && a.SignatureValue == b.SignatureValue &&
        a.X509Certificate == b.X509Certificate)
        return ::testing::AssertionSuccess();
    // Four fields are compared but the message shows the two URIs, so equal URIs in it mean that
    // one of the other fields differs.
    return ::testing::AssertionFailure()
           << "signature: " << a.URI.toStdString() << " / " << b.URI.toStdString();
}

} // namespace

::testing::AssertionResult MesmoCFe(const TCFe& a, const TCFe& b) {
    // The groups are all compared while the table is built; the loop then reports the first that
    // differs, in table order. The stored XML is not part of the comparison, so a model that was
    // read can equal one that was filled in by hand.
    const struct {
        const char* grupo;
        bool igual;
    } grupos[] = {{"infCFe", a.infCFe == b.infCFe},    {"ide", a.ide == b.ide},
                  {"emit", a.Emit == b.Emit},          {"dest", a.Dest == b.Dest},
                  {"entrega", a.Entrega == b.Entrega}, {"det", a.Det == b.Det},
                  {"total", a.Total == b.Total},       {"pgto", a.Pagto == b.Pagto},
                  {"infAdic", a.InfAdic == b.InfAdic}, {"obsFisco", a.obsFisco == b.obsFisco}};
    for (const auto& g : grupos)
        if (!g.igual) return ::testing::AssertionFailure() << "group " << g.grupo << " differs";
    return MesmaAssinatura(a.signature, b.signature);
}

::testing::AssertionResult MesmoCFeCanc(const canc::TCFeCanc& a, const canc::TCFeCanc& b) {
    // The same scheme for a cancellation, which has no delivery, item or payment groups to compare
    // here.
    const struct {
        const char* grupo;
        bool igual;
    } grupos[] = {{"infCFe", a.infCFe == b.infCFe}, {"ide", a.ide == b.ide},
                  {"emit", a.Emit == b.Emit},       {"dest", a.Dest == b.Dest},
                  {"total", a.Total == b.Total},    {"infAdic", a.InfAdic == b.InfAdic}};
    for (const auto& g : grupos)
        if (!g.igual) return ::testing::AssertionFailure() << "group " << g.grupo << " differs";
    return MesmaAssinatura(a.signature, b.signature);
}

QStringList AlertasCFe(TCFe& cfe, bool apenasTagsAplicacao) {
    TCFeW w(cfe);
    // The XML itself is not needed: writing fills the list of alerts, so it has to run before the
    // list is returned.
    w.GerarXml(apenasTagsAplicacao);
    return w.Gerador.ListaDeAlertas;
}

} // namespace qelt::fiscal::cfe::teste
