#include "platform/spreadsheet/Planilha.h"

#include <QFile>
#include <freexl.h>

namespace qelt::spreadsheet {

namespace {

struct TFechaXls {
    const void* h = nullptr;
    ~TFechaXls() {
        if (h) freexl_close(h);
    }
};

// FreeXL gives dates as "YYYY-MM-DD" and date-times as "YYYY-MM-DD hh:mm:ss".
QString DataXls(const char* texto, bool comHora) {
    const QString t = QString::fromUtf8(texto);
    const QString d = t.mid(8, 2) + '/' + t.mid(5, 2) + '/' + t.left(4);
    return comHora ? d + ' ' + t.mid(11, 8) : d;
}

} // namespace

TPlanilha LeXls(const QString& arquivo) {
    TFechaXls xls;
    if (freexl_open(QFile::encodeName(arquivo).constData(), &xls.h) != FREEXL_OK)
        throw EPlanilha("Não foi possível ler a planilha " + arquivo + ".");
    if (freexl_select_active_worksheet(xls.h, 0) != FREEXL_OK)
        throw EPlanilha("A planilha " + arquivo + " não tem folhas.");
    unsigned int linhas = 0;
    unsigned short colunas = 0;
    if (freexl_worksheet_dimensions(xls.h, &linhas, &colunas) != FREEXL_OK)
        throw EPlanilha("Não foi possível ler a planilha " + arquivo + ".");
    TPlanilha p;
    for (unsigned int l = 0; l < linhas; ++l) {
        for (unsigned short c = 0; c < colunas; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(xls.h, l, c, &v) != FREEXL_OK) continue;
            QString texto;
            switch (v.type) {
            case FREEXL_CELL_INT:
                texto = QString::number(v.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                texto = TextoNumero(v.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
                texto = QString::fromUtf8(v.value.text_value);
                break;
            case FREEXL_CELL_DATE:
                texto = DataXls(v.value.text_value, false);
                break;
            case FREEXL_CELL_DATETIME:
                texto = DataXls(v.value.text_value, true);
                break;
            case FREEXL_CELL_TIME:
                texto = QString::fromUtf8(v.value.text_value);
                break;
            default:
                break;
            }
            p.Define(static_cast<int>(l) + 1, c + 1, texto);
        }
    }
    return p;
}

} // namespace qelt::spreadsheet
