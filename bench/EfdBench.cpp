// Benchmark, not a test: an EFD ICMS/IPI file of 300,000 participant lines written by
// SaveFileTXT, against its bare side in the same run: the same bytes written to a temporary file
// beside the target, synced (fdatasync, as the program's writer syncs before the final name) and
// renamed to the target, the least way: one write of the whole buffer. The sides alternate, five
// runs each; the medians are compared. Target 3x.
// Run: taskset -c 0-3 build/bench/bench_efd
#include "sped/SpedFiscal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

using namespace qelt::sped;

namespace {

constexpr int kParticipantes = 300000;

void Preencher(TVizeSPEDFiscal& sped, const QString& pasta) {
    sped.SetDT_INI(QDate(2024, 3, 1));
    sped.SetDT_FIN(QDate(2024, 3, 31));
    sped.SetPath(pasta + u'/');
    sped.SetArquivo(QStringLiteral("SPED.txt"));
    TBloco_0& b = *sped.Bloco_0();
    TRegistro0000* r = b.Registro0000New();
    r->COD_VER = vlVersao117;
    r->COD_FIN = raOriginal;
    r->NOME = QStringLiteral("Mercearia São João Ltda");
    r->CNPJ = QStringLiteral("11222333000181");
    r->UF = QStringLiteral("SP");
    r->IE = QStringLiteral("110042490114");
    r->COD_MUN = 3550308;
    r->IND_PERFIL = pfPerfilA;
    r->IND_ATIV = atOutros;
    b.Registro0001New()->IND_MOV = imComDados;
    b.Registro0100New()->NOME = QStringLiteral("Contador");
    for (int i = 0; i < kParticipantes; ++i) {
        TRegistro0150* p = b.Registro0150New();
        p->COD_PART = QStringLiteral("P%1").arg(i);
        p->NOME = QStringLiteral("Fornecedor de Alimentos Número %1 Ltda").arg(i);
        p->COD_PAIS = QStringLiteral("01058");
        p->CNPJ = QStringLiteral("11222333000181");
        p->IE = QStringLiteral("110042490114");
        p->COD_MUN = 3550308;
        p->ENDERECO = QStringLiteral("Rua das Acácias");
        p->NUM = QString::number(i % 2000);
        p->BAIRRO = QStringLiteral("Centro");
    }
}

// The bare write: whole, synced, renamed; false on a failure.
bool GravaCru(const QByteArray& bytes, const QByteArray& temporario, const QByteArray& destino) {
    const int fd = ::open(temporario.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    qsizetype feitos = 0;
    while (feitos < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + feitos, static_cast<size_t>(bytes.size() - feitos));
        if (n <= 0) break;
        feitos += n;
    }
    const bool ok = feitos == bytes.size() && ::fdatasync(fd) == 0;
    return ::close(fd) == 0 && ok && ::rename(temporario.constData(), destino.constData()) == 0;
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
    std::vector<double> gerar, cru;
    QByteArray bytes;
    for (int rodada = 0; rodada < 5; ++rodada) {
        TVizeSPEDFiscal sped;
        Preencher(sped, pasta.path());
        QElapsedTimer relogio;
        relogio.start();
        sped.SaveFileTXT();
        gerar.push_back(relogio.nsecsElapsed() / 1e6);
        QFile f(pasta.filePath(QStringLiteral("SPED.txt")));
        if (!f.open(QIODevice::ReadOnly)) return 1;
        bytes = f.readAll();
        relogio.restart();
        if (!GravaCru(bytes, temporario, destino)) return 1;
        cru.push_back(relogio.nsecsElapsed() / 1e6);
    }
    const double g = Mediana(gerar), c = Mediana(cru);
    std::printf("EFD de %lld linhas (%lld bytes): %.1f ms; os mesmos bytes gravados, sincronizados e "
                "renomeados: %.1f ms; razão %.2f (alvo 3)\n",
                static_cast<long long>(bytes.count('\n')), static_cast<long long>(bytes.size()), g, c, g / c);
    return g / c <= 3 ? 0 : 1;
}
