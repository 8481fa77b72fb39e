// Spreadsheets: the .xlsx reader on a file of the input's bytes, and the decoder of what the
// .xls reading program writes back (the library behind that program runs in a child process,
// where its own crashes are refusals).
#include "FuzzComum.h"
#include "platform/spreadsheet/LeitorXlsSaida.h"
#include "platform/spreadsheet/Planilha.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    using namespace qelt::spreadsheet;
    static QTemporaryDir pasta;
    const QByteArray bytes = qelt::fuzz::Bytes(dados, tamanho);
    const QString caminho = pasta.filePath(QStringLiteral("p.xlsx"));
    {
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(bytes);
    }
    for (int vez = 0; vez < 2; ++vez) {
        try {
            const TPlanilha p =
                vez == 0 ? LeXlsx(caminho) : DecodificaSaidaXls("QXLS1\n" + bytes, QStringLiteral("p.xls"));
            for (int l = 1; l <= std::min(p.LastRow(), 50); ++l)
                for (int c = 1; c <= std::min(p.Colunas(), 50); ++c)
                    p.Celula(l, c);
        } catch (const EPlanilha&) {
        }
    }
    return 0;
}
