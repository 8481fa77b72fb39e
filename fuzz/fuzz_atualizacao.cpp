// Update packages past their signature: unpacked and put into a program folder of their own;
// nothing may land outside it.
#include "FuzzComum.h"
#include "core/manutencao/Atualizador.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    static QTemporaryDir raiz;
    const QString pacote = raiz.filePath(QStringLiteral("atualiza.zip"));
    {
        QFile f(pacote);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(qelt::fuzz::Bytes(dados, tamanho));
    }
    const QString programa = raiz.filePath(QStringLiteral("programa"));
    QDir(programa).removeRecursively();
    QDir().mkpath(programa);
    QFile exe(programa + QStringLiteral("/Kolvemarte"));
    if (exe.open(QIODevice::WriteOnly)) exe.write("antigo");
    exe.close();
    try {
        qelt::core::InstalaPacoteVerificado(pacote, programa, QStringLiteral("Kolvemarte"),
                                            QStringLiteral("Kolvemarte(Backup)"));
    } catch (const qelt::core::EAtualizacao&) {
        // refused or failed: the old executable is where it was
        QFile f(programa + QStringLiteral("/Kolvemarte"));
        if (!f.open(QIODevice::ReadOnly) || f.readAll() != "antigo") __builtin_trap();
    }
    // only the package and the program folder below the root
    const QStringList fora =
        QDir(raiz.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (fora != QStringList({QStringLiteral("atualiza.zip"), QStringLiteral("programa")})) __builtin_trap();
    return 0;
}
