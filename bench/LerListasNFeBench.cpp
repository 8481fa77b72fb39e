// Benchmark, not a test: reading an NF-e whose lists hold 1, 10 and 100 times as many
// elements (volumes, each with its seals) in one run, and the time per element of each. A
// reader that walks each list once keeps the time per element flat: the ratio of the
// largest note's to the smallest's stays near 1 (exit 1 above 3).
//   bench_ler_listas_nfe
#include "Mediana.h"
#include "fiscal/nfe/xml/NFeR.h"
#include "fiscal/nfe/xml/NFeW.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

namespace {

// Fills a note that the schema's writer can turn into text, with one item and a list of the
// requested length. Apart from the volumes the content is fixed, so the size of the text grows
// with that list alone.
void PreencherNota(TNFe& nota, int volumes) {
    nota.infNFe.Versao = 4.00;
    nota.Ide.cUF = 35;
    nota.Ide.cNF = 12345678;
    nota.Ide.natOp = QStringLiteral("VENDA DE MERCADORIA");
    nota.Ide.modelo = 55;
    nota.Ide.serie = 1;
    nota.Ide.nNF = 1;
    nota.Ide.dEmi = QDateTime(QDate(2026, 3, 10), QTime(10, 15, 30));
    nota.Ide.tpNF = tnSaida;
    nota.Ide.cMunFG = 3550308;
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
    TDetCollectionItem& d = *nota.Det.New();
    d.Prod.nItem = 1;
    d.Prod.cProd = QStringLiteral("1001");
    d.Prod.cEAN = d.Prod.cEANTrib = QStringLiteral("SEM GTIN");
    d.Prod.xProd = QStringLiteral("PRODUTO DE TESTE");
    d.Prod.NCM = QStringLiteral("21069090");
    d.Prod.CFOP = QStringLiteral("5102");
    d.Prod.uCom = d.Prod.uTrib = QStringLiteral("UN");
    d.Prod.qCom = d.Prod.qTrib = 1;
    d.Prod.vUnCom = d.Prod.vUnTrib = d.Prod.vProd = 21;
    d.Imposto.ICMS.CST = cst00;
    d.Imposto.PIS.CST = pis01;
    d.Imposto.COFINS.CST = cof01;
    // Numbering starts at 1: the third volume gets nVol "3" and the seal "L3".
    for (int i = 1; i <= volumes; ++i) {
        TVolCollectionItem& v = *nota.Transp.Vol.New();
        v.qVol = 1;
        v.esp = QStringLiteral("CAIXA");
        v.nVol = QString::number(i);
        v.pesoL = v.pesoB = 1.5;
        // One seal per volume puts a nested list inside each element, so 400 volumes also mean 400
        // seals to read.
        v.Lacres.New()->nLacre = QStringLiteral("L%1").arg(i);
    }
    nota.Total.ICMSTot.vProd = nota.Total.ICMSTot.vNF = 21;
    nota.pag.New()->vPag = 21;
}

} // namespace

int main() {
    const int base = 40; // 40, 400 and 4.000 volumes: the layout allows 5.000
    std::vector<double> porElemento;
    bool lidas = true;
    for (int vezes : {1, 10, 100}) {
        const int n = base * vezes;
        TNFe origem;
        PreencherNota(origem, n);
        TNFeW w(origem);
        w.GerarXml();
        QString texto = w.Gerador.ArquivoFormatoXML;
        // The writing and this removal of the namespace declaration stay outside the timed
        // function, so only the reading is measured.
        texto.remove(QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/nfe\""));
        int volumes = 0;
        // The largest note takes the longest, so it gets fewer runs. Both counts are odd, which
        // makes the median a middle value.
        const double ms = Mediana(vezes == 100 ? 5 : 11, [&] {
            // A new note for each run keeps the volumes of earlier runs out of the count.
            TNFe nota;
            TNFeR r(nota);
            r.Leitor.Arquivo = texto;
            r.LerXml();
            volumes = nota.Transp.Vol.Count();
        });
        // A wrong count at one size fails the whole run at the end, yet the remaining sizes are
        // still measured and printed.
        lidas = lidas && volumes == n;
        // Milliseconds to microseconds per volume: 8 ms for 4,000 volumes gives 2 us.
        porElemento.push_back(ms * 1000 / n);
        std::printf("%5d volumes, %8lld caracteres: %8.2f ms, %7.2f us por volume\n", n,
                    static_cast<long long>(texto.size()), ms, porElemento.back());
    }
    // Relies on the loop going from the smallest size to the largest. With 2 us at 40 volumes, 5
    // us at 4,000 gives 2.5 and passes, while 7 us gives 3.5 and fails.
    const double razao = porElemento.back() / porElemento.front();
    std::printf("razao do tempo por volume (100x / 1x): %.2f\n", razao);
    return lidas && razao <= 3 ? 0 : 1;
}
