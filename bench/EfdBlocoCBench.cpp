// Benchmark, not a test: an EFD ICMS/IPI file whose block C holds 50,000 documents and 200,000
// items, filled and written in batches of 1,000 documents, from the start of the generation to
// the file synced and in place, against its bare side in the same run: the same bytes, every line
// formatted by snprintf into a buffer, written, synced with fdatasync as the platform writer
// syncs, and renamed from a temporary name beside the target. The sides alternate, five runs
// each; the bench checks the two files are byte for byte the same. Target 3x for the writing (the
// time the caller spends filling the registers is shown apart). Also prints the peak resident
// memory, which the batches keep to the size of one batch.
// Run: taskset -c 0-3 build/bench/bench_efd_bloco_c
#include "sped/SpedFiscal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using namespace qelt::sped;

namespace {

constexpr int kDocumentos = 50000;
constexpr int kItensPorDocumento = 4;
constexpr int kLote = 1000;
constexpr int kRodadas = 5;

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

// The bare file: lines formatted into a buffer of the writer's size, each full buffer written,
// then synced with fdatasync (as the platform writer syncs before the final name) and renamed.
class TArquivoCru {
public:
    explicit TArquivoCru(const QByteArray& temporario)
        : fd_(::open(temporario.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644)) {}
    ~TArquivoCru() {
        if (fd_ >= 0) ::close(fd_);
    }
    // Room for a line of up to kLinha bytes.
    char* Livre() {
        if (sizeof buffer_ - n_ < kLinha) esvazia();
        return buffer_ + n_;
    }
    void Avanca(int n) { n_ += static_cast<size_t>(n); }
    template <class... A> void Linha(const char* formato, A... a) {
        Avanca(std::snprintf(Livre(), kLinha, formato, a...));
    }
    bool Conclui(const QByteArray& temporario, const QByteArray& destino) {
        esvazia();
        const bool ok = ok_ && fd_ >= 0 && ::fdatasync(fd_) == 0;
        const bool fechou = fd_ >= 0 && ::close(fd_) == 0;
        fd_ = -1;
        return ok && fechou && ::rename(temporario.constData(), destino.constData()) == 0;
    }

private:
    static constexpr size_t kLinha = 1024;
    void esvazia() {
        for (size_t feitos = 0; ok_ && feitos < n_;) {
            const ssize_t w = ::write(fd_, buffer_ + feitos, n_ - feitos);
            ok_ = w > 0;
            feitos += ok_ ? static_cast<size_t>(w) : 0;
        }
        n_ = 0;
    }
    int fd_;
    bool ok_ = true;
    size_t n_ = 0;
    char buffer_[256 * 1024];
};

// The same file written the least way: every line formatted with snprintf from the same values,
// the blocks without data and the closing counts as the program writes them.
bool Bruto(const QByteArray& temporario, const QByteArray& destino) {
    auto f = std::make_unique<TArquivoCru>(temporario);
    char a[32], b[32], e[32];
    f->Linha("|0000|018|0|01032024|31032024||||||0000000|||A|0|\r\n|0001|1|\r\n|0002||\r\n|0990|4|\r\n"
             "|B001|1|\r\n|B990|2|\r\n|C001|0|\r\n");
    for (int d = 0; d < kDocumentos; ++d) {
        double total = 0, icms = 0;
        for (int i = 0; i < kItensPorDocumento; ++i) {
            total += ValorItem(d, i);
            icms += Icms(ValorItem(d, i));
        }
        Dinheiro(a, total);
        Dinheiro(b, icms);
        f->Linha("|C100|0|1|F%d|55|00|1|%d|3524031122233300018155001%019d|%02d032024|%02d032024|%s|1|0,00|"
                 "0,00|%s|1|0,00|0,00|0,00|%s|%s|0,00|0,00|0,00|||||\r\n",
                 d % 500, d + 1, d + 1, 1 + d % 28, 1 + d % 28, a, a, a, b);
        for (int i = 0; i < kItensPorDocumento; ++i) {
            const double v = ValorItem(d, i);
            Dinheiro(a, v);
            Dinheiro(e, Icms(v));
            f->Linha(
                "|C170|%d|P%d||1,00000|UN|%s|0,00|0|000|1102||%s|18,00|%s|0,00|0,00|0,00|0|49||0,00|0,00|"
                "0,00|70||||||70||||||||\r\n",
                i + 1, (d * 7 + i) % 3000, a, a, e);
        }
    }
    const int linhasC = 2 + kDocumentos * (1 + kItensPorDocumento);
    f->Linha("|C990|%d|\r\n", linhasC);
    static const char* const kVazios = "DEGHK1";
    for (const char* blc = kVazios; *blc; ++blc)
        f->Linha("|%c001|1|\r\n|%c990|2|\r\n", *blc, *blc);
    f->Linha("|9001|0|\r\n");
    static const char* const kRegistros[] = {"0000", "0001", "0002", "0990", "B001", "B990", "C001",
                                             "C100", "C170", "C990", "D001", "D990", "E001", "E990",
                                             "G001", "G990", "H001", "H990", "K001", "K990", "1001",
                                             "1990", "9001", "9900", "9990", "9999"};
    constexpr int kTipos = sizeof kRegistros / sizeof *kRegistros;
    for (const char* r : kRegistros) {
        const int n = std::strcmp(r, "C100") == 0   ? kDocumentos
                      : std::strcmp(r, "C170") == 0 ? kDocumentos * kItensPorDocumento
                      : std::strcmp(r, "9900") == 0 ? kTipos
                                                    : 1;
        f->Linha("|9900|%s|%d|\r\n", r, n);
    }
    const int linhas9 = 1 + kTipos + 2;
    f->Linha("|9990|%d|\r\n", linhas9);
    // block 0's four lines, B's two, C's, the six empty blocks' two each, and block 9's
    f->Linha("|9999|%d|\r\n", 4 + 2 + linhasC + 6 * 2 + linhas9);
    return f->Conclui(temporario, destino);
}

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir pasta;
    const QByteArray temporario = pasta.filePath(QStringLiteral("CRU.txt.tmp")).toLocal8Bit(),
                     destino = pasta.filePath(QStringLiteral("CRU.txt")).toLocal8Bit();
    std::vector<double> gerar, cru, preencher;
    for (int rodada = 0; rodada < kRodadas; ++rodada) {
        {
            TVizeSPEDFiscal sped;
            sped.SetDT_INI(QDate(2024, 3, 1));
            sped.SetDT_FIN(QDate(2024, 3, 31));
            sped.SetPath(pasta.path() + u'/');
            sped.SetArquivo(QStringLiteral("SPED.txt"));
            sped.Bloco_0()->Registro0000New()->COD_VER = vlVersao117;
            sped.Bloco_C()->RegistroC001New()->IND_MOV = imComDados;
            QElapsedTimer relogio, enche;
            relogio.start();
            qint64 enchendo = 0;
            sped.IniciaGeracao();
            sped.WriteBloco_0();
            sped.WriteBloco_B();
            for (int d = 0; d < kDocumentos; d += kLote) {
                enche.start();
                Preenche(*sped.Bloco_C(), d, kLote);
                enchendo += enche.nsecsElapsed();
                sped.WriteBloco_C(false);
            }
            sped.WriteBloco_C(true);
            sped.WriteBloco_9(); // the empty blocks, block 9, then the file synced and renamed
            gerar.push_back(relogio.nsecsElapsed() / 1e6);
            preencher.push_back(enchendo / 1e6);
        }
        QElapsedTimer relogio;
        relogio.start();
        if (!Bruto(temporario, destino)) return 2;
        cru.push_back(relogio.nsecsElapsed() / 1e6);
    }
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    QFile arquivo(pasta.filePath(QStringLiteral("SPED.txt"))), f(QString::fromLocal8Bit(destino));
    if (!arquivo.open(QIODevice::ReadOnly) || !f.open(QIODevice::ReadOnly)) return 2;
    const QByteArray nossos = arquivo.readAll(), crus = f.readAll();
    const bool iguais = nossos == crus;
    if (!iguais) {
        const QList<QByteArray> a = nossos.split('\n'), b = crus.split('\n');
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
            if (a.value(i) != b.value(i)) {
                std::printf("first difference, line %lld:\n%s\n%s\n", static_cast<long long>(i + 1),
                            a.value(i).constData(), b.value(i).constData());
                break;
            }
    }
    std::vector<double> escrever;
    for (size_t i = 0; i < gerar.size(); ++i)
        escrever.push_back(gerar[i] - preencher[i]);
    const double g = Mediana(escrever), c = Mediana(cru);
    std::printf("EFD with block C of %d documents and %d items in batches of %d (%lld bytes), medians of %d "
                "alternated: writing %.1f ms (with the caller filling the registers, %.1f ms more: %.1f ms); "
                "the same bytes formatted by snprintf, written, synced and renamed: %.1f ms; ratio %.2f "
                "(target 3); same bytes: %s; peak memory %ld MB\n",
                kDocumentos, kDocumentos * kItensPorDocumento, kLote, static_cast<long long>(nossos.size()),
                kRodadas, g, Mediana(preencher), Mediana(gerar), c, g / c, iguais ? "yes" : "no",
                uso.ru_maxrss / 1024);
    if (!iguais) return 2;
    return g / c <= 3 ? 0 : 1;
}
