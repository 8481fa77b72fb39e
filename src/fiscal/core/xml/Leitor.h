#pragma once
#include "fiscal/core/xml/GeradorCampo.h"

#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace qelt::fiscal {

// Text-scanning reader of the older answer and document readers: cuts nested groups out
// of the text by their tags, level by level, and reads leaf values of the current group
// converted by field type. Absent groups and fields give empty or zero values.
class TLeitor {
public:
    TLeitor();

    QString Arquivo;
    QString Grupo;
    bool FloatIsIntString = false;

    // Reads the file as CR LF lines (a CR LF after the last line too).
    bool CarregarArquivo(const QString& CaminhoArquivo);
    bool CarregarArquivo(QIODevice& Stream);

    // The item-th element TagInicio of level nivel - 1, stored at level nivel and in Grupo.
    // A list read item after item (1, 2, 3...) costs one pass over its level.
    QString rExtrai(int nivel, const QString& TagInicio, const QString& TagFim = QString(), int item = 1);
    // Empty dates and times come back as null QDate/QDateTime/QTime values.
    QVariant rCampo(TpcnTipoCampo Tipo, const QString& TAG, const QString& TAGparada = QString()) const;
    QString rCampoCNPJCPF(const QString& TAGparada = QString()) const;
    // An integer field read strictly (answers of the authorities): empty is 0, a text that is
    // not a number fitting an int raises, naming the tag.
    int rInteiroEstrito(const QString& TAG) const;
    QVariant rAtributo(const QString& Atributo, const QString& Tag = QString()) const;
    static int PosLast(const QString& SubStr, const QString& S);

    void GroupStore();
    void GroupRestore(bool ARemoveLast = true);

    const QString& Nivel(int n) const { return niveis_.at(n); }

private:
    QStringList niveis_;
    QStringList pilha_;
    // Where the last list walk of each level stopped: the text it walked (held, so that its
    // buffer is not taken by another), the end tag, how many end tags it passed and where
    // the last one ended.
    struct TCursor {
        QString texto;
        QString fim;
        int passados = 0;
        qsizetype depois = 0;
    };
    TCursor cursores_[11];
};

// Decodes the numeric entities and the named entities of the reader's table, in one pass.
QString DecodificarEntidadesXml(const QString& texto);

// Widest decimal of the documents' schemas: 13 digits before the point, 10 after it.
constexpr int kInteirosXml = 13;
constexpr int kCasasXml = 10;

// The date-time read from `texto` at the UTC offset written at its end ("Z", "-03:00"),
// or as it is when the text has none.
QDateTime ComFuso(const QDateTime& dataHora, const QString& texto);
// A document's date-time read strictly: "AAAA-MM-DDThh:mm:ss", an optional fraction and an
// optional offset "Z" or "±hh:mm", nothing else before or after; kept at the offset written
// (as ComFuso does), at the machine's zone when it has none. Empty gives a null value; any
// other text raises naming the tag.
QDateTime LerDataHoraEstrita(const QString& texto, const QString& tag);

// An answer's date-time: "AAAA-MM-DDThh:mm:ss" with its offset "Z" or "±hh:mm" and nothing
// else, kept at that offset, so that the instant does not depend on the machine's zone. Empty
// gives a null value; any other text (no offset, "-0300") raises naming the tag.
QDateTime LerDataHoraResposta(const QString& texto, const QString& tag);
// An answer's cStat: a positive number of digits only, or it raises.
int LerCStatResposta(const QString& texto);

// The offset ("-02:00") a date-time read that way carries; empty for one made here, which
// takes the state's or the system's.
QString FusoGuardado(const QDateTime& dataHora);

// Decimal text read the tolerant way: "." and "," both separate decimals, and all but the
// last separator are dropped; 0 when not a number. With implied decimals (`casasImplicitas`
// > 0) the text is digits and a non-number raises.
double LerDecimalTolerante(const QString& texto, int casasImplicitas);

// Integer digits of the text, keeping a minus sign written before them; 0 when not a number.
qint64 LerInteiroTolerante(const QString& texto, bool sessentaQuatroBits);

} // namespace qelt::fiscal
