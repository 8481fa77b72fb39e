#pragma once
#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace qelt::collection {

// Refuses a return file naming it and the line: EVizeBoleto "Arquivo de retorno <nome>
// recusado: linha <n>: <motivo>". Nothing of the file is taken.
[[noreturn]] void RecusarRetorno(const QString& nome, qsizetype linha, const QString& motivo);

// Where a field of a return line is read from, for the refusal's text.
// Made for each field read (by the thousand), it refers to the file's name without a copy.
struct TOrigemCampo {
    const QString& arquivo; // the file's name (may be empty for a stream)
    qsizetype linha;        // 1-based line of the file
    const char* campo;      // the field's name, in Portuguese
    int anoAtual = 0;       // the year two-digit years turn on, taken once per file; 0 looks it up
};

// A CNAB numeric field: an unsigned fixed-width string of digits. All blanks is an empty
// field (nullopt); anything else that is not digits only (a sign, a letter, a blank among the
// digits, a field cut short by the end of the line) refuses the file. Read in place: only a
// refusal makes text.
std::optional<qint64> NumeroRetorno(QStringView linha, int pos, int tamanho, const TOrigemCampo& origem);

// An amount with two implied decimals; an empty field is 0.
double ValorRetornoEstrito(QStringView linha, int pos, int tamanho, const TOrigemCampo& origem);

// A date "ddmmyy" (6) or "ddmmyyyy" (8): zeros or blanks are "no date" (a null QDate); a day
// that the calendar lacks (31/02) refuses the file.
QDate DataRetorno(QStringView linha, int pos, int tamanho, const TOrigemCampo& origem);

// Texts a layout finds by code while a return is read (an occurrence's, a motive's), found once
// each per file: the tables are the same for the whole file.
class TTextosDaLeitura {
public:
    template <class F> QString Texto(int tabela, int tipo, int codigo, F&& achar) {
        for (const TTexto& t : fTextos)
            if (t.tabela == tabela && t.tipo == tipo && t.codigo == codigo) return t.texto;
        QString texto = achar();
        if (fTextos.size() < 256) fTextos.push_back({tabela, tipo, codigo, texto});
        return texto;
    }
    void Limpar() { fTextos.clear(); }

private:
    struct TTexto {
        int tabela, tipo, codigo;
        QString texto;
    };
    std::vector<TTexto> fTextos;
};

// This thread's, emptied as each return's reading starts and ends.
TTextosDaLeitura& TextosDaLeitura();

// destino = texto, left-filled with `enche` up to `largura`. Written into the memory of reuso
// (then handed to destino) when reuso is its own and large enough: a return reader's titles
// take their texts in the memory of the previous file's, without an allocation each.
void TextoEmReuso(QString& destino, QString& reuso, QStringView texto, qsizetype largura = 0,
                  QChar enche = u'0');

} // namespace qelt::collection
