// Benchmark, not a test: reading a 990-item NF-e with the note reader against a bare
// libxml2 parse (xmlReadMemory, no validation) of the same bytes. Prints both medians and
// their ratio; the reader should stay within ten times the bare parse (exit 1 above it).
//   bench_ler_nfe
#include "Mediana.h"
#include "fiscal/nfe/xml/NFeR.h"
#include "fiscal/nfe/xml/NFeW.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <libxml/parser.h>
#include <vector>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

namespace {

// Builds the whole note in memory with constant or index-derived values, so nothing here depends
// on a database or the clock. Unlike a minimal note, each item carries its tax groups with base,
// rate and amount, which gives the reader many fields to convert per item.
void PreencherNota990(TNFe& nota) {
    nota.infNFe.Versao = 4.00;
    nota.Ide.cUF = 35;
    nota.Ide.cNF = 12345678;
    nota.Ide.natOp = QStringLiteral("VENDA DE MERCADORIA");
    nota.Ide.modelo = 55;
    nota.Ide.serie = 1;
    nota.Ide.nNF = 990;
    nota.Ide.dEmi = QDateTime(QDate(2026, 3, 10), QTime(10, 15, 30));
    nota.Ide.tpNF = tnSaida;
    nota.Ide.cMunFG = 3550308;
    nota.Ide.tpImp = tiRetrato;
    nota.Ide.finNFe = fnNormal;
    nota.Ide.verProc = QStringLiteral("Kolvemarte");
    nota.Emit.CNPJCPF = QStringLiteral("11222333000181");
    nota.Emit.xNome = QStringLiteral("MERCEARIA SAO JOAO LTDA");
    nota.Emit.EnderEmit.xLgr = QStringLiteral("RUA DAS FLORES");
    nota.Emit.EnderEmit.nro = QStringLiteral("100");
    nota.Emit.EnderEmit.xBairro = QStringLiteral("CENTRO");
    nota.Emit.EnderEmit.cMun = 3550308;
    nota.Emit.EnderEmit.xMun = QStringLiteral("SAO PAULO");
    nota.Emit.EnderEmit.UF = QStringLiteral("SP");
    nota.Emit.IE = QStringLiteral("110042490114");
    nota.Dest.CNPJCPF = QStringLiteral("11444777000161");
    nota.Dest.xNome = QStringLiteral("CLIENTE LTDA");
    nota.Dest.EnderDest.xLgr = QStringLiteral("AV PAULISTA");
    nota.Dest.EnderDest.nro = QStringLiteral("1000");
    nota.Dest.EnderDest.xBairro = QStringLiteral("BELA VISTA");
    nota.Dest.EnderDest.cMun = 3550308;
    nota.Dest.EnderDest.xMun = QStringLiteral("SAO PAULO");
    nota.Dest.EnderDest.UF = QStringLiteral("SP");
    nota.Dest.indIEDest = inNaoContribuinte;
    // The index makes codes and descriptions differ: item 1 has code 1001 and item 990 has code
    // 1990.
    for (int i = 1; i <= 990; ++i) {
        TDetCollectionItem& d = *nota.Det.New();
        d.Prod.nItem = i;
        d.Prod.cProd = QString::number(1000 + i);
        d.Prod.cEAN = QStringLiteral("SEM GTIN");
        d.Prod.cEANTrib = QStringLiteral("SEM GTIN");
        d.Prod.xProd = QStringLiteral("PRODUTO DE TESTE NUMERO %1").arg(i);
        d.Prod.NCM = QStringLiteral("21069090");
        d.Prod.CFOP = QStringLiteral("5102");
        d.Prod.uCom = d.Prod.uTrib = QStringLiteral("UN");
        // The amounts agree with each other: 2 units at 10.5 make 21, on which 18% is 3.78, 1.65%
        // rounds to 0.35 and 7.6% rounds to 1.6. Change them together.
        d.Prod.qCom = d.Prod.qTrib = 2;
        d.Prod.vUnCom = d.Prod.vUnTrib = 10.5;
        d.Prod.vProd = 21;
        d.Imposto.vTotTrib = 3.1;
        d.Imposto.ICMS.CST = cst00;
        d.Imposto.ICMS.modBC = dbiValorOperacao;
        d.Imposto.ICMS.vBC = 21;
        d.Imposto.ICMS.pICMS = 18;
        d.Imposto.ICMS.vICMS = 3.78;
        d.Imposto.PIS.CST = pis01;
        d.Imposto.PIS.vBC = 21;
        d.Imposto.PIS.pPIS = 1.65;
        d.Imposto.PIS.vPIS = 0.35;
        d.Imposto.COFINS.CST = cof01;
        d.Imposto.COFINS.vBC = 21;
        d.Imposto.COFINS.pCOFINS = 7.6;
        d.Imposto.COFINS.vCOFINS = 1.6;
        d.infAdProd = QStringLiteral("Lote %1").arg(i);
    }
    // Every item is worth 21, so the note and its payment come to 20,790. A change to the item
    // count or value must be repeated here.
    nota.Total.ICMSTot.vProd = nota.Total.ICMSTot.vNF = 990 * 21;
    nota.pag.New()->vPag = 990 * 21;
}

} // namespace

int main() {
    TNFe origem;
    PreencherNota990(origem);
    TNFeW w(origem);
    w.GerarXml();
    // Both sides start from these same UTF-8 bytes, generated once before any timing.
    const QByteArray bytes = w.Gerador.ArquivoFormatoXML.toUtf8();

    // Does the library's one-time global setup here, so that the first timed parse does not pay
    // for it.
    xmlInitParser();
    const double libxml = Mediana(21, [&] {
        xmlDocPtr doc =
            xmlReadMemory(bytes.constData(), int(bytes.size()), "nota.xml", "UTF-8", XML_PARSE_NONET);
        // Freeing the tree is part of the timed work, as the destruction of the note is on the
        // reader's side.
        xmlFreeDoc(doc);
    });
    int itens = 0;
    const double leitor = Mediana(21, [&] {
        // Starts empty in each run, so the item count after it comes from a single read.
        TNFe nota;
        TNFeR r(nota);
        // The reader takes a QString, so the decoding from UTF-8 and the removal of the namespace
        // declaration count in its time, while libxml2 gets the raw bytes.
        QString texto = QString::fromUtf8(bytes);
        texto.remove(QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/nfe\""));
        r.Leitor.Arquivo = texto;
        r.LerXml();
        itens = nota.Det.Count();
    });
    std::printf("nota de %d itens, %lld bytes\nlibxml2 (xmlReadMemory): %.2f ms\nTNFeR.LerXml: %.2f ms\n"
                "razao: %.1fx\n",
                itens, static_cast<long long>(bytes.size()), libxml, leitor, leitor / libxml);
    // The count check keeps a read that stopped early from passing as a fast one. With a bare
    // parse of 2 ms, the reader may take up to 20 ms.
    return itens == 990 && leitor <= 10 * libxml ? 0 : 1;
}
