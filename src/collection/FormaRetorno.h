#pragma once
#include <QList>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace qelt::collection {

class TDescricaoRegistro;
struct TCampoCNAB;

// The record a detail line is checked against. A bank's own whole form is strict; one made from
// what its reader reads lets a numeric field be all blanks, the empty field the reader takes.
struct TFormaRetorno {
    const TDescricaoRegistro* registro = nullptr;
    bool numeroEmBranco = false;
    int larguraAparada = 0; // a width the bank cuts its lines at, blanks and all
};

// Each CNAB 240 T and U detail line against the whole record its layout declares (formaT,
// formaU; null: that segment is not checked), before any value is taken: N all digits (a date
// field a day of the calendar or zeros), K its constant, B blanks, A anything. larguras are the
// lines' widths as the file had them (LinhasConferidasRetorno): a detail line is the layout's
// width, or shorter by trailing blanks a bank stripped, so it ends in no blank and what it lacks
// are fields that may be blank. Whatever else refuses the file naming the line, the column and
// the field: a line that lost or gained one character inside is read one column off and must
// not be taken.
// formaOutros: the other segments'.
void ConferirFormaRetorno240(const QStringList& linhas, const QList<qsizetype>& larguras,
                             const TFormaRetorno& formaT, const TFormaRetorno& formaU,
                             const TFormaRetorno& formaOutros, const QString& nome);

// Each CNAB 400 line between the header and the trailer against the form of its kind (its first
// character; formaDoTipo: none for a kind not checked), the lines already of the layout's width.
void ConferirFormaRetorno400(const QStringList& linhas,
                             const std::function<TFormaRetorno(QChar)>& formaDoTipo, const QString& nome);

// The form of a layout that declares no whole one: the record's own frame (estrutura), then the
// fields of each layer (null ones skipped) where no earlier one lies: the bank's exceptions, the
// fields its reader reads, a base form.
std::unique_ptr<TDescricaoRegistro> FormaDaLeitura(const QString& nome, int largura,
                                                   std::initializer_list<const TDescricaoRegistro*> camadas,
                                                   const std::vector<TCampoCNAB>& estrutura);

} // namespace qelt::collection
