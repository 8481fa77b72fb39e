// LeitorXls: reads the first worksheet of an .xls with libfreexl and writes its cells on
// standard output, for the programs, which run it as a child process: the library crashes on
// some broken sheets, and a crash here must not be theirs.
//   LeitorXls <file.xls>
// Output: "QXLS1\n", then per cell 'C', row and column (u32, from 0), the type (u8, a
// 1 whole number, 2 number, 3 text, 4 date, 5 date and time, 6 time), the length of the value (u32) and the
// value as text (UTF-8), all little-endian; 'F' when every cell was written. Exit codes: 0 read, 2 not
// readable, 3 no worksheet, 4 no dimensions, 5 dimensions past the format's limits, 64 usage.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <freexl.h>
#include <string>
#include <sys/resource.h>

namespace {

void Limite(int recurso, rlim_t valor) {
    rlimit l{valor, valor};
    setrlimit(recurso, &l);
}

void Limita() {
    Limite(RLIMIT_CORE, 0);  // a crash leaves no core file behind
    Limite(RLIMIT_FSIZE, 0); // writes no file
    Limite(RLIMIT_CPU, 120);
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QELT_LEITOR_XLS_SANITIZADO
#endif
#endif
#if !defined(__SANITIZE_ADDRESS__) && !defined(QELT_LEITOR_XLS_SANITIZADO)
    Limite(RLIMIT_AS, rlim_t(2048) * 1024 * 1024); // the sanitizers reserve far more address space
#endif
}

std::string saida;

void U32(uint32_t v) {
    for (int i = 0; i < 4; ++i)
        saida.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void Celula(unsigned linha, unsigned coluna, unsigned char tipo, const std::string& valor) {
    saida.push_back('C');
    U32(linha);
    U32(coluna);
    saida.push_back(static_cast<char>(tipo));
    U32(static_cast<uint32_t>(valor.size()));
    saida += valor;
    if (saida.size() >= 1 << 16) {
        fwrite(saida.data(), 1, saida.size(), stdout);
        saida.clear();
    }
}

struct TFechaFreexl {
    const void* h = nullptr;
    ~TFechaFreexl() {
        if (h) freexl_close(h);
    }
};

} // namespace

int main(int argc, char** argv) {
    Limita();
    if (argc != 2) return 64;
    TFechaFreexl xls;
    if (freexl_open(argv[1], &xls.h) != FREEXL_OK) return 2;
    if (freexl_select_active_worksheet(xls.h, 0) != FREEXL_OK) return 3;
    unsigned int linhas = 0;
    unsigned short colunas = 0;
    if (freexl_worksheet_dimensions(xls.h, &linhas, &colunas) != FREEXL_OK) return 4;
    if (linhas > 65536 || colunas > 256) return 5; // BIFF8 holds no more
    saida = "QXLS1\n";
    char numero[64];
    for (unsigned int l = 0; l < linhas; ++l) {
        for (unsigned short c = 0; c < colunas; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(xls.h, l, c, &v) != FREEXL_OK) continue;
            const char* texto = v.value.text_value ? v.value.text_value : "";
            switch (v.type) {
            case FREEXL_CELL_INT:
                snprintf(numero, sizeof numero, "%d", v.value.int_value);
                Celula(l, c, 1, numero);
                break;
            case FREEXL_CELL_DOUBLE:
                snprintf(numero, sizeof numero, "%.17g", v.value.double_value);
                Celula(l, c, 2, numero);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
                Celula(l, c, 3, texto);
                break;
            case FREEXL_CELL_DATE:
                Celula(l, c, 4, texto);
                break;
            case FREEXL_CELL_DATETIME:
                Celula(l, c, 5, texto);
                break;
            case FREEXL_CELL_TIME:
                Celula(l, c, 6, texto);
                break;
            default:
                break;
            }
        }
    }
    saida.push_back('F');
    fwrite(saida.data(), 1, saida.size(), stdout);
    return fflush(stdout) == 0 ? 0 : 2;
}
