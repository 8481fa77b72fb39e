// Benchmark, not a test: block C of an EFD ICMS/IPI file with 50,000 documents and 200,000
// items, filled and written in batches of 1,000 documents, against a bare loop that formats
// the same lines with snprintf and writes them with fwrite. Target 3x for the writing (the
// time the caller spends filling the registers is shown apart). Also prints the peak resident
// memory of the generation, which the batches keep to the size of one batch.
// Run: build/bench/bench_efd_bloco_c
#include "sped/SpedFiscal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <sys/resource.h>

using namespace qelt::sped;

namespace {

constexpr int kDocumentos = 50000;
constexpr int kItensPorDocumento = 4;
constexpr int kLote = 1000;

// The values of document d and its item i: what both writers put in their lines.
double ValorItem(int d, int i) {
    return 10 + (d % 97) + i * 0.25;
}
// The item's ICMS at 18%, already in cents as the caller hands it over.
double Icms(double v) {
    return std::llround(v * 18) / 100.0;
}

void Preenche(TBloco_C& c, int primeiro, int quantos) {
    for (int d = primeiro; d < primeiro + quantos; ++d) {
        TRegistroC100* doc = c.RegistroC100New();
        doc->IND_EMIT = edTerceiros;
        doc->COD_PART = QStringLiteral("F%1").arg(d % 500);
        doc->COD_MOD = QStringLiteral("55");
        doc->SER = QStringLiteral("1");
        doc->NUM_DOC = QString::number(d + 1);
        doc->CHV_NFE = QStringLiteral("3524031122233300018155001%1").arg(d + 1, 19, 10, QLatin1Char('0'));
        doc->DT_DOC = QDate(2024, 3, 1 + d % 28);
        doc->DT_E_S = doc->DT_DOC;
        doc->IND_PGTO = tpPrazo;
        doc->IND_FRT = tfPorContaDestinatario;
        double total = 0, icms = 0;
        for (int i = 0; i < kItensPorDocumento; ++i) {
            TRegistroC170* item = c.RegistroC170New();
            const double v = ValorItem(d, i);
            item->NUM_ITEM = QString::number(i + 1);
            item->COD_ITEM = QStringLiteral("P%1").arg((d * 7 + i) % 3000);
            item->QTD = 1;
            item->UNID = QStringLiteral("UN");
            item->VL_ITEM = v;
            item->CST_ICMS = QStringLiteral("000");
            item->CFOP = QStringLiteral("1102");
            item->VL_BC_ICMS = v;
            item->ALIQ_ICMS = 18;
            item->VL_ICMS = Icms(v);
            item->CST_IPI = QStringLiteral("49");
            item->CST_PIS = QStringLiteral("70");
            item->CST_COFINS = QStringLiteral("70");
            total += v;
            icms += Icms(v);
        }
        doc->VL_DOC = total;
        doc->VL_MERC = total;
        doc->VL_BC_ICMS = total;
        doc->VL_ICMS = icms;
    }
}

// Two decimals with a comma, rounded half away from zero as the writer does.
int Dinheiro(char* s, double v) {
    const long long c = static_cast<long long>(v * 100 + (v >= 0 ? 0.5 : -0.5));
    return std::sprintf(s, "%lld,%02lld", c / 100, c % 100);
}

double Bruto(const QString& destino) {
    QElapsedTimer relogio;
    relogio.start();
    FILE* f = std::fopen(destino.toLocal8Bit().constData(), "wb");
    char linha[1024], a[32], b[32], e[32];
    std::fputs("|C001|0|\r\n", f);
    for (int d = 0; d < kDocumentos; ++d) {
        double total = 0, icms = 0;
        for (int i = 0; i < kItensPorDocumento; ++i) {
            total += ValorItem(d, i);
            icms += Icms(ValorItem(d, i));
        }
        Dinheiro(a, total);
        Dinheiro(b, icms);
        int n = std::snprintf(
            linha, sizeof linha,
            "|C100|0|1|F%d|55|00|1|%d|3524031122233300018155001%019d|%02d032024|%02d032024|%s|1|0,00|"
            "0,00|%s|1|0,00|0,00|0,00|%s|%s|0,00|0,00|0,00|||||\r\n",
            d % 500, d + 1, d + 1, 1 + d % 28, 1 + d % 28, a, a, a, b);
        std::fwrite(linha, 1, n, f);
        for (int i = 0; i < kItensPorDocumento; ++i) {
            const double v = ValorItem(d, i);
            Dinheiro(a, v);
            Dinheiro(e, Icms(v));
            n = std::snprintf(
                linha, sizeof linha,
                "|C170|%d|P%d||1,00000|UN|%s|0,00|0|000|1102||%s|18,00|%s|0,00|0,00|0,00|0|49||0,00|0,00|"
                "0,00|70||||||70||||||||\r\n",
                i + 1, (d * 7 + i) % 3000, a, a, e);
            std::fwrite(linha, 1, n, f);
        }
    }
    std::fclose(f);
    return relogio.nsecsElapsed() / 1e6;
}

QByteArray LinhasC(const QByteArray& arquivo) {
    QByteArray c;
    for (const QByteArray& l : arquivo.split('\n'))
        if (l.startsWith("|C") && !l.startsWith("|C990|")) c += l + '\n';
    return c;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir pasta;
    double gerar = 1e18, cru = 1e18, preencher = 1e18;
    QByteArray gerado;
    for (int rodada = 0; rodada < 3; ++rodada) {
        TVizeSPEDFiscal sped;
        sped.SetDT_INI(QDate(2024, 3, 1));
        sped.SetDT_FIN(QDate(2024, 3, 31));
        sped.SetPath(pasta.path() + u'/');
        sped.SetArquivo(QStringLiteral("SPED.txt"));
        sped.Bloco_0()->Registro0000New()->COD_VER = vlVersao117;
        sped.Bloco_C()->RegistroC001New()->IND_MOV = imComDados;
        sped.IniciaGeracao();
        sped.WriteBloco_0();
        sped.WriteBloco_B();
        QElapsedTimer relogio, enche;
        relogio.start();
        qint64 enchendo = 0;
        for (int d = 0; d < kDocumentos; d += kLote) {
            enche.start();
            Preenche(*sped.Bloco_C(), d, kLote);
            enchendo += enche.nsecsElapsed();
            sped.WriteBloco_C(false);
        }
        preencher = std::min(preencher, enchendo / 1e6);
        sped.WriteBloco_C(true);
        gerar = std::min(gerar, relogio.nsecsElapsed() / 1e6);
        sped.WriteBloco_9();
    }
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    QFile arquivo(pasta.filePath(QStringLiteral("SPED.txt")));
    arquivo.open(QIODevice::ReadOnly);
    gerado = arquivo.readAll();
    const QString destino = pasta.filePath(QStringLiteral("CRU.txt"));
    for (int rodada = 0; rodada < 3; ++rodada)
        cru = std::min(cru, Bruto(destino));
    QFile f(destino);
    f.open(QIODevice::ReadOnly);
    const QList<QByteArray> nossas = LinhasC(gerado).split('\n'), cruas = LinhasC(f.readAll()).split('\n');
    const bool iguais = nossas == cruas;
    for (qsizetype i = 0; !iguais && i < std::min(nossas.size(), cruas.size()); ++i)
        if (nossas[i] != cruas[i]) {
            std::printf("primeira diferença:\n%s\n%s\n", nossas[i].constData(), cruas[i].constData());
            break;
        }
    const double escrever = gerar - preencher;
    std::printf(
        "Bloco C de %d documentos e %d itens em lotes de %d: escrever %.1f ms; laço cru %.1f ms; razão %.2f "
        "(alvo 3); com o preenchimento dos registros (%.1f ms) %.2f; mesmas linhas: %s; memória máxima da "
        "geração %ld MB\n",
        kDocumentos, kDocumentos * kItensPorDocumento, kLote, escrever, cru, escrever / cru, preencher,
        gerar / cru, iguais ? "sim" : "não", uso.ru_maxrss / 1024);
    return iguais && escrever / cru <= 3 ? 0 : 1;
}
