// Benchmark, not a test: an EFD ICMS/IPI file of 300,000 participant lines written by
// SaveFileTXT, against fputs of the same bytes to a file in the same run. Target 3x. On this
// shared 8-core machine: 5.0x to 5.8x before lines were encoded straight into the output's
// pending block, the registers kept in blocks, and the file sent to
// disk as it grows (SaveFileTXT still syncs it before the final name); 2.0x to 2.9x after.
// Run: build/bench/bench_efd
#include "sped/SpedFiscal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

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

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir pasta;
    double gerar = 1e18, cru = 1e18;
    QByteArray bytes;
    for (int rodada = 0; rodada < 3; ++rodada) {
        TVizeSPEDFiscal sped;
        Preencher(sped, pasta.path());
        QElapsedTimer relogio;
        relogio.start();
        sped.SaveFileTXT();
        gerar = std::min(gerar, relogio.nsecsElapsed() / 1e6);
        QFile f(pasta.filePath(QStringLiteral("SPED.txt")));
        f.open(QIODevice::ReadOnly);
        bytes = f.readAll();
    }
    // The bare limit: the same bytes, line by line, through fputs into one open file.
    const QList<QByteArray> linhas = bytes.split('\n');
    for (int rodada = 0; rodada < 3; ++rodada) {
        const QByteArray destino = pasta.filePath(QStringLiteral("CRU.txt")).toLocal8Bit();
        QElapsedTimer relogio;
        relogio.start();
        FILE* f = std::fopen(destino.constData(), "wb");
        for (const QByteArray& l : linhas) {
            std::fputs(l.constData(), f);
            std::fputc('\n', f);
        }
        std::fclose(f);
        cru = std::min(cru, relogio.nsecsElapsed() / 1e6);
    }
    std::printf("EFD de %lld linhas (%lld bytes): %.1f ms; fputs dos mesmos bytes %.1f ms; razão %.2f (alvo 3)\n",
                static_cast<long long>(linhas.size() - 1), static_cast<long long>(bytes.size()), gerar, cru,
                gerar / cru);
    return gerar / cru <= 3 ? 0 : 1;
}
