#pragma once
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/cte/ConversaoCTe.h"
#include "fiscal/cte/Currency.h"
#include "fiscal/nfe/ini/CamposIni.h"
#include "fiscal/nfe/ini/IniNFe.h"

#include <QDateTime>
#include <QString>

// The value forms of the CT-e INI format and the walk shared by its reader and writer. The
// key tables, the INI text and the reading of numbers are the note format's.
namespace qelt::fiscal::cte {

using nfe::TCampoIni;
using nfe::TCamposIni;
using nfe::TIniNFe;

// The note format's decimals: the last "." or "," separates them, the other may only group
// thousands. Empty: 0; anything else that is not a number raises.
double TextoParaDecimalCTe(const QString& valor);
// "0" or empty: midnight. Unreadable: raises.
QDateTime TextoParaHoraCTe(const QString& valor);

TCampoIni TextoCTeIni(const char* chave, QString& campo);
// `digitos`: the field's width, when narrower than an int's.
TCampoIni InteiroCTeIni(const char* chave, int& campo, const char* padrao = "0", int digitos = 0);
// Four decimal places, written with a decimal comma.
TCampoIni MoedaCTeIni(const char* chave, Currency& campo);
TCampoIni RealCTeIni(const char* chave, double& campo);
// Written as the date alone; `comHora` keeps the time of day too.
TCampoIni DataCTeIni(const char* chave, QDateTime& campo, bool comHora = false);
TCampoIni HoraCTeIni(const char* chave, QDateTime& campo);

template <class E>
TCampoIni CodigoCTeIni(const char* chave, E& campo, E (*de)(bool&, const QString&), QString (*para)(E),
                       const char* padrao = "") {
    return nfe::CodigoIni(QString::fromLatin1(chave), campo, de, para, QString::fromLatin1(padrao));
}

// One walk over the sections of a document, reading them into the model or writing them
// from it, so that names, numbering and forms are the same both ways.
class TVisitaCTeIni {
public:
    TVisitaCTeIni(TIniNFe& ini, bool leitura) : ini_(ini), leitura_(leitura) {}

    // The reader's layout, which chooses the rail keys.
    TVersaoCTe VersaoDF = ve400;
    // Reading: a group the document's kind requires is refused when absent.
    bool ExigirGrupos = false;

    bool Lendo() const { return leitura_; }
    TIniNFe& Ini() const { return ini_; }

    // Reads or writes the keys of a section. The writer refuses a value holding a line
    // break: the INI text could not carry it.
    void Secao(const QString& secao, const TCamposIni& campos) const;
    // Reading: the key's value (default "FIM") is neither empty nor "FIM". Writing: `escrever`.
    bool Guarda(const QString& secao, const QString& chave, bool escrever) const;
    // Reading: the section exists. Writing: `escrever`.
    bool Existe(const QString& secao, bool escrever = true) const;

    // A numbered list: sections base + dono + the entry number, `largura` digits. The reader
    // appends one item per section whose stop key has a value, up to the last number the
    // width can name; the writer refuses a list longer than that.
    template <class L, class F>
    void Lista(const QString& base, const QString& dono, int largura, const QStringList& parada, L& lista,
               F&& visitar) const {
        if (leitura_) {
            nfe::LerListaIni(
                base + dono, largura,
                [&](const QString& s) { return nfe::TemValorIni(ini_, s, parada.first(), parada.mid(1)); },
                [&](const QString&, int i) { visitar(*lista.New(), Numero(base, dono, i, largura)); });
            return;
        }
        for (int i = 0; i < lista.Count(); ++i)
            visitar(lista[i], Numero(base, dono, i + 1, largura));
    }

    // Owner numbers followed by the entry number; raises when the width cannot name it.
    static QString Numero(const QString& lista, const QString& dono, int numero, int largura);

private:
    TIniNFe& ini_;
    bool leitura_;
};

} // namespace qelt::fiscal::cte

namespace qelt::fiscal::cte::ini {

inline QString S(const char* texto) {
    return QString::fromLatin1(texto);
}

// Short names for the key tables.
inline TCampoIni Txt(const char* c, QString& f) {
    return TextoCTeIni(c, f);
}
inline TCampoIni Int(const char* c, int& f, const char* padrao = "0", int digitos = 0) {
    return InteiroCTeIni(c, f, padrao, digitos);
}
inline TCampoIni Moe(const char* c, Currency& f) {
    return MoedaCTeIni(c, f);
}
inline TCampoIni Real(const char* c, double& f) {
    return RealCTeIni(c, f);
}
inline TCampoIni Dat(const char* c, QDateTime& f, bool comHora = false) {
    return DataCTeIni(c, f, comHora);
}

} // namespace qelt::fiscal::cte::ini
