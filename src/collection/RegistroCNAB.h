#pragma once
#include "collection/BoletoUtil.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <initializer_list>
#include <vector>

// Fixed-width CNAB records described as data: ordered fields with their positions and
// formats, and one builder that pads or cuts every value to its field.
namespace qelt::collection {

enum class TFormatoCampo {
    N, // digits right-aligned, zero-filled on the left
    A, // text left-aligned, blank-filled on the right
    D, // text right-aligned, blank-filled on the left
    E, // left-aligned, zero-filled on the right
    B, // blanks
    K, // the constant of the description
};

// One field, positions 1-based and inclusive. Constants carry their text; blanks nothing.
struct TCampoCNAB {
    int de;
    int ate;
    TFormatoCampo formato;
    const char* nome = nullptr;      // for messages and tests
    const char* constante = nullptr; // TFormatoCampo::K only (Latin-1)
    int Largura() const { return ate - de + 1; }
};

// A record layout. The constructor checks that the fields follow each other from
// position 1 without gaps or overlaps, that constants have the width of their field and
// that the record ends at a declared width (240, 400, 444, 710, or a 39-character header).
class TDescricaoRegistro {
public:
    TDescricaoRegistro(QString nome, int largura, std::initializer_list<TCampoCNAB> campos)
        : TDescricaoRegistro(std::move(nome), largura, std::vector<TCampoCNAB>(campos)) {}
    TDescricaoRegistro(QString nome, int largura, std::vector<TCampoCNAB> campos);

    const QString& Nome() const { return fNome; }
    int Largura() const { return fLargura; }
    const std::vector<TCampoCNAB>& Campos() const { return fCampos; }
    // Fields that take a value from the caller, in order.
    int QuantidadeValores() const { return int(fVariaveis.size()); }
    const std::vector<TCampoCNAB>& Variaveis() const { return fVariaveis; }
    // The record with its constants and blanks written and its values still blank: each
    // record starts as a copy of it.
    const QString& Modelo() const { return fModelo; }

    static bool LarguraDeclarada(int largura);

private:
    QString fNome;
    int fLargura;
    std::vector<TCampoCNAB> fCampos;
    std::vector<TCampoCNAB> fVariaveis;
    QString fModelo;
};

// Parts written one after the other into one field, as if joined first (at most eight).
struct TPartes {
    std::array<QStringView, 8> partes;
    int quantas = 0;
};
template <class... T> TPartes Juntos(const T&... partes) {
    static_assert(sizeof...(T) <= 8);
    return TPartes{{QStringView(partes)...}, int(sizeof...(T))};
}

// Builds one record of a description: values are given in field order, constants and
// blanks are written in between. No value changes the record's width.
class TRegistroCNAB {
public:
    explicit TRegistroCNAB(const TDescricaoRegistro& descricao);
    TRegistroCNAB(const TRegistroCNAB&) = delete;
    TRegistroCNAB(TRegistroCNAB&& outro) noexcept
        : fDescricao(outro.fDescricao), fTexto(std::move(outro.fTexto)), fDados(outro.fDados),
          fProximo(outro.fProximo) {
        outro.fDados = nullptr;
    }
    TRegistroCNAB& operator=(const TRegistroCNAB&) = delete;

    TRegistroCNAB& operator<<(QStringView valor);
    TRegistroCNAB& operator<<(const QString& valor) { return *this << QStringView(valor); }
    TRegistroCNAB& operator<<(const char16_t* valor) { return *this << QStringView(valor); }
    TRegistroCNAB& operator<<(QChar valor) { return *this << QStringView(&valor, 1); }
    TRegistroCNAB& operator<<(const TPartes& valor);
    TRegistroCNAB& operator<<(const TTextoCurto& valor) { return *this << valor.Vista(); }
    // A whole number, written in decimal into its field (as N).
    TRegistroCNAB& operator<<(qint64 numero);
    TRegistroCNAB& operator<<(int numero) { return *this << qint64(numero); }

    // The record; raises when a value is missing.
    QString Texto();
    // Texto in capitals, as QString::toUpper gives them, made in the record's own text.
    QString TextoMaiusculo();

private:
    const TCampoCNAB& ProximoCampo();

    const TDescricaoRegistro& fDescricao;
    QString fTexto;             // the description's model, then each value in its field
    char16_t* fDados = nullptr; // fTexto's own characters
    std::size_t fProximo = 0;   // of the description's values
};

// The records as the lines of one entry, CR LF between them, made with one allocation.
QString Linhas(std::initializer_list<QStringView> registros);

// Every description with its values left empty: the record each gives, for the checks of
// the tests (width and field positions).
QString RegistroVazio(const TDescricaoRegistro& descricao);

} // namespace qelt::collection
