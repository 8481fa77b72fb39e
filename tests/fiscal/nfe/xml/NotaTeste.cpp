/*
 * Builds the sample sale note that the writer and reader tests share. PreencherNota sets the
 * header, issuer, recipient, items, totals and payment in that order, since the totals are taken
 * from the items already added. Amounts pass through one rounding helper so that they agree to the
 * cent. AssinaturaFicticia is separate, for tests that want a signature element without signing.
 */
#include "NotaTeste.h"

#include "fiscal/core/certificados/Signature.h"

#include <cmath>

namespace qelt::test {

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

namespace {

// Rounds to two decimals with halves away from zero, which also removes binary noise from products
// such as 3 x 2.99 = 8.97.
double Centavos(double v) {
    return std::round(v * 100) / 100;
}

void PreencherItem(TDetCollectionItem& det, int n, const QString& cProd, const QString& xProd, double q,
                   double vUn) {
    TProd& p = det.Prod;
    p.nItem = n;
    p.cProd = cProd;
    p.cEAN = QStringLiteral("7891000315507");
    p.xProd = xProd;
    p.NCM = QStringLiteral("21069090");
    p.CFOP = QStringLiteral("5102");
    p.uCom = QStringLiteral("UN");
    p.qCom = q;
    p.vUnCom = vUn;
    p.vProd = Centavos(q * vUn);
    p.cEANTrib = QStringLiteral("7891000315507");
    p.uTrib = QStringLiteral("UN");
    p.qTrib = q;
    p.vUnTrib = vUn;
    p.IndTot = itSomaTotalNFe;
    det.Imposto.PIS.CST = pis01;
    det.Imposto.PIS.vBC = p.vProd;
    det.Imposto.PIS.pPIS = 1.65;
    // The factor is the percentage above divided by 100, so the two must change together. On
    // 21.00, PIS is 0.3465, kept as 0.35, and COFINS is 1.596, kept as 1.60.
    det.Imposto.PIS.vPIS = Centavos(p.vProd * 0.0165);
    det.Imposto.COFINS.CST = cof01;
    det.Imposto.COFINS.vBC = p.vProd;
    det.Imposto.COFINS.pCOFINS = 7.6;
    det.Imposto.COFINS.vCOFINS = Centavos(p.vProd * 0.076);
}

} // namespace

// Expects a newly made note: items and payments are appended and the PIS and COFINS totals are
// added to what is there, so a second call on the same note would count twice.
void PreencherNota(TNFe& nota, int modelo) {
    nota.infNFe.Versao = 4.00;
    TIde& ide = nota.Ide;
    ide.cUF = 35;
    ide.cNF = 12345678;
    ide.natOp = QStringLiteral("VENDA DE MERCADORIA");
    ide.modelo = modelo;
    ide.serie = 1;
    ide.nNF = 123;
    // A fixed date, not the current one, keeps the access key and the stored reference texts the
    // same on every run.
    ide.dEmi = QDateTime(QDate(2026, 3, 10), QTime(10, 15, 30));
    ide.tpNF = tnSaida;
    ide.idDest = doInterna;
    ide.cMunFG = 3550308;
    ide.tpImp = modelo == 65 ? tiNFCe : tiRetrato;
    ide.tpEmis = teNormal;
    ide.tpAmb = taProducao;
    ide.finNFe = fnNormal;
    ide.indFinal = modelo == 65 ? cfConsumidorFinal : cfNao;
    ide.indPres = pcPresencial;
    ide.indIntermed = iiOperacaoSemIntermediador;
    ide.procEmi = peAplicativoContribuinte;
    ide.verProc = QStringLiteral("Kolvemarte 1.0");

    TEmit& e = nota.Emit;
    // The issuer's CNPJ, IE and phone carry punctuation while the recipient's CNPJ is bare digits,
    // so the writer meets both forms. The names hold &, < and > to exercise XML escaping.
    e.CNPJCPF = QStringLiteral("11.222.333/0001-81");
    e.xNome = QStringLiteral("MERCEARIA SÃO JOÃO & FILHOS LTDA");
    e.xFant = QStringLiteral("SAO JOAO");
    e.EnderEmit.xLgr = QStringLiteral("RUA DAS FLORES");
    e.EnderEmit.nro = QStringLiteral("100");
    e.EnderEmit.xBairro = QStringLiteral("CENTRO");
    e.EnderEmit.cMun = 3550308;
    e.EnderEmit.xMun = QStringLiteral("SAO PAULO");
    e.EnderEmit.UF = QStringLiteral("SP");
    e.EnderEmit.CEP = 1001000;
    e.EnderEmit.fone = QStringLiteral("(11) 3333-4444");
    e.IE = QStringLiteral("110.042.490.114");
    e.CRT = crtRegimeNormal;

    if (modelo == 55) {
        TDest& d = nota.Dest;
        d.CNPJCPF = QStringLiteral("11444777000161");
        d.xNome = QStringLiteral("CLIENTE <ATACADO> LTDA");
        d.EnderDest.xLgr = QStringLiteral("AV PAULISTA");
        d.EnderDest.nro = QStringLiteral("1000");
        d.EnderDest.xBairro = QStringLiteral("BELA VISTA");
        d.EnderDest.cMun = 3550308;
        d.EnderDest.xMun = QStringLiteral("SAO PAULO");
        d.EnderDest.UF = QStringLiteral("SP");
        d.EnderDest.CEP = 1310100;
        d.indIEDest = inNaoContribuinte;
        d.Email = QStringLiteral("compras@cliente.com.br");
    }

    TDetCollectionItem& i1 = *nota.Det.New();
    PreencherItem(i1, 1, QStringLiteral("001"), QStringLiteral("ACHOCOLATADO EM PO 400G"), 2, 10.5);
    i1.Imposto.ICMS.orig = oeNacional;
    i1.Imposto.ICMS.CST = cst00;
    i1.Imposto.ICMS.modBC = dbiValorOperacao;
    i1.Imposto.ICMS.vBC = 21;
    i1.Imposto.ICMS.pICMS = 18;
    i1.Imposto.ICMS.vICMS = 3.78;
    double vProd = i1.Prod.vProd;
    if (modelo == 55) {
        TDetCollectionItem& i2 = *nota.Det.New();
        PreencherItem(i2, 2, QStringLiteral("002"), QStringLiteral("BISCOITO RECHEADO 140G"), 3, 2.99);
        // Item 2 has no barcode, which covers the writer's handling of an empty cEAN and cEANTrib.
        i2.Prod.cEAN.clear();
        i2.Prod.cEANTrib.clear();
        i2.Imposto.ICMS.orig = oeNacional;
        i2.Imposto.ICMS.CST = cst20;
        i2.Imposto.ICMS.modBC = dbiValorOperacao;
        // The base is 8.97 less 33.33 percent, which gives 5.98, and 18 percent of that is 1.08.
        i2.Imposto.ICMS.pRedBC = 33.33;
        i2.Imposto.ICMS.vBC = 5.98;
        i2.Imposto.ICMS.pICMS = 18;
        i2.Imposto.ICMS.vICMS = 1.08;
        i2.infAdProd = QStringLiteral("Lote 12 & validade 05/2026");
        vProd += i2.Prod.vProd;
    }

    TICMSTot& t = nota.Total.ICMSTot;
    // These are typed sums of the ICMS figures above: 21 + 5.98 = 26.98 and 3.78 + 1.08 = 4.86.
    // Changing an item's ICMS means changing them too.
    t.vBC = modelo == 55 ? 26.98 : 21;
    t.vICMS = modelo == 55 ? 4.86 : 3.78;
    t.vProd = Centavos(vProd);
    for (int i = 0; i < nota.Det.Count(); ++i) {
        t.vPIS += nota.Det[i].Imposto.PIS.vPIS;
        t.vCOFINS += nota.Det[i].Imposto.COFINS.vCOFINS;
    }
    // The items' taxes are already rounded, so this only clears the noise of adding doubles: 0.35
    // + 0.15 = 0.50 for model 55.
    t.vPIS = Centavos(t.vPIS);
    t.vCOFINS = Centavos(t.vCOFINS);
    t.vNF = Centavos(vProd);
    nota.Transp.modFrete = modelo == 55 ? mfContaEmitente : mfSemFrete;

    TpagCollectionItem& pag = *nota.pag.New();
    pag.indPag = ipVista;
    pag.tPag = fpDinheiro;
    pag.vPag = 50;
    // The payment is a flat 50, so the change is 20.03 for model 55 and 29.00 for model 65.
    // Products above 50 would make it negative.
    nota.pag.vTroco = Centavos(50 - vProd);
    nota.InfAdic.infCpl = QStringLiteral("Documento emitido por ME ou EPP");
}

void AssinaturaFicticia(TNFe& nota) {
    // Has to be called before the note is written, and replaces any signature values already
    // there.
    nota.signature.DigestValue = QStringLiteral("AAECAwQFBgcICQoLDA0ODxAREhM=");
    nota.signature.SignatureValue = QStringLiteral("c2lnbmF0dXJlLXZhbHVlLWZvci10ZXN0cw==");
    nota.signature.X509Certificate = QStringLiteral("Y2VydGlmaWNhdGUtZm9yLXRlc3Rz");
}

} // namespace qelt::test
