#pragma once
#include "collection/BoletoUtil.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <cstring>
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
    static constexpr int kLarguraMaxima = 710;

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
    TRegistroCNAB(TRegistroCNAB&& outro) noexcept;
    TRegistroCNAB& operator=(const TRegistroCNAB&) = delete;

    TRegistroCNAB& operator<<(QStringView valor) {
        // Inline: every field of every record comes through here. The model has blanks in
        // every field that takes a value, so only zeros are filled.
        const TCampoCNAB& campo = ProximoCampo();
        const int largura = campo.ate - campo.de + 1;
        const int usado = valor.size() < largura ? int(valor.size()) : largura;
        char16_t* p = fDados + campo.de - 1;
        switch (campo.formato) {
        case TFormatoCampo::N:
            for (int i = usado; i < largura; ++i)
                *p++ = u'0';
            break;
        case TFormatoCampo::D:
            p += largura - usado;
            break;
        case TFormatoCampo::E:
            for (int i = usado; i < largura; ++i)
                p[i] = u'0';
            break;
        default:
            break;
        }
        const char16_t* origem = valor.utf16();
        if (usado > 8) {
            std::memcpy(p, origem, sizeof(char16_t) * std::size_t(usado));
        } else {
            for (int i = 0; i < usado; ++i)
                p[i] = origem[i];
        }
        return *this;
    }
    TRegistroCNAB& operator<<(const QString& valor) { return *this << QStringView(valor); }
    TRegistroCNAB& operator<<(const char16_t* valor) { return *this << QStringView(valor); }
    TRegistroCNAB& operator<<(QChar valor) { return *this << QStringView(&valor, 1); }
    TRegistroCNAB& operator<<(const TPartes& valor);
    TRegistroCNAB& operator<<(const TTextoCurto& valor) { return *this << valor.Vista(); }
    // A whole number, written in decimal into its field (as N).
    TRegistroCNAB& operator<<(qint64 numero);
    TRegistroCNAB& operator<<(int numero) { return *this << qint64(numero); }

    // The record; raises when a value is missing.
    QString Texto() const;
    // Texto in capitals, as QString::toUpper gives them.
    QString TextoMaiusculo() const;
    // The record's characters; raises when a value is missing.
    QStringView Vista() const;

private:
    const TCampoCNAB& ProximoCampo() {
        const auto& campos = fDescricao.Variaveis();
        if (fProximo >= campos.size()) [[unlikely]]
            ValorAMais();
        return campos[fProximo++];
    }
    [[noreturn]] void ValorAMais() const;

    const TDescricaoRegistro& fDescricao;
    std::size_t fProximo = 0; // of the description's values
    // The description's model, then each value in its field: on the stack, no string per record.
    char16_t fDados[TDescricaoRegistro::kLarguraMaxima];
};

// Where a remittance's records go. Either the file's bytes, made as each record is given
// (Latin-1, CR LF after each line, accents folded when asked), or the entries as texts in a
// list, as the writers that return their entries give them. An entry is one title's records
// (or the header's, or the trailer's): the counts of the layouts are counts of entries.
class TSaidaRemessa {
public:
    TSaidaRemessa(bool removerAcentos, qsizetype reserva);
    explicit TSaidaRemessa(QStringList& entradas);

    // Starts the next entry; records go into it.
    void NovaEntrada();
    // The entries started so far.
    int Entradas() const { return fEntradas; }
    // The record at the end of the current entry (in capitals as TextoMaiusculo).
    void Acrescentar(const TRegistroCNAB& registro, bool maiusculo = false);
    // A record that is an entry of its own.
    void Entrada(const TRegistroCNAB& registro, bool maiusculo = false) {
        NovaEntrada();
        Acrescentar(registro, maiusculo);
    }
    // A whole entry as a writer that returns texts gives it: records with line breaks between.
    void AcrescentarEntrada(const QString& entrada);
    // The file's bytes.
    QByteArrayView Bytes() const { return {fBytes.constData(), fTamanho}; }

private:
    char* Reservar(qsizetype n);
    void AcrescentarTexto(QStringView texto);

    QByteArray fBytes;
    qsizetype fTamanho = 0;
    QStringList* fTextos = nullptr;
    bool fRemoverAcentos = false;
    int fEntradas = 0;
};

// The records as the lines of one entry, CR LF between them, made with one allocation.
QString Linhas(std::initializer_list<QStringView> registros);

// Every description with its values left empty: the record each gives, for the checks of
// the tests (width and field positions).
QString RegistroVazio(const TDescricaoRegistro& descricao);

} // namespace qelt::collection
