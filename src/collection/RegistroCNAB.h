#pragma once
#include "collection/BoletoUtil.h"

#include <QByteArray>
#include <QByteArrayView>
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
    bool Achado() const { return de > 0; }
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

// An amount as CampoValor(valor, tamanho, decimais) writes it, formatted in the field.
struct TValorCNAB {
    double valor;
    int tamanho;
    int decimais = 2;
};
// A date as "ddmmyyyy" (or "ddmmyy" when !quatro) writes it, zeros for no date, formatted
// in the field.
struct TDataCNAB {
    QDate data;
    bool quatro = true;
};

// Only the digits 0-9 of the text, as OnlyNumber keeps them.
struct TDigitosCNAB {
    QStringView texto;
};

// Builds one record of a description: values are given in field order, constants and
// blanks are written in between. Every value is made into its text and cut or filled to its
// field the one way, so no value changes the record's width. Accented letters are written as
// their plain letters; other characters beyond ASCII reach the file as they are.
class TRegistroCNAB {
public:
    explicit TRegistroCNAB(const TDescricaoRegistro& descricao);

    TRegistroCNAB& operator<<(QStringView valor) { return Escrever(ProximoCampo(), &valor, 1); }
    TRegistroCNAB& operator<<(const QString& valor) { return *this << QStringView(valor); }
    TRegistroCNAB& operator<<(const char16_t* valor) { return *this << QStringView(valor); }
    TRegistroCNAB& operator<<(QChar valor) { return *this << QStringView(&valor, 1); }
    // Latin-1 text (codes and constants of the layouts).
    TRegistroCNAB& operator<<(QLatin1StringView valor);
    TRegistroCNAB& operator<<(const TPartes& valor) {
        return Escrever(ProximoCampo(), valor.partes.data(), valor.quantas);
    }
    TRegistroCNAB& operator<<(const TTextoCurto& valor) { return *this << valor.Vista(); }
    // A whole number, written in decimal into its field (as N).
    TRegistroCNAB& operator<<(qint64 numero);
    TRegistroCNAB& operator<<(int numero) { return *this << qint64(numero); }
    TRegistroCNAB& operator<<(const TValorCNAB& valor);
    TRegistroCNAB& operator<<(const TDataCNAB& data);
    TRegistroCNAB& operator<<(const TDigitosCNAB& digitos);

    // The record; raises when a value is missing.
    QString Texto() const;
    // Texto in capitals, as QString::toUpper gives them.
    QString TextoMaiusculo() const;
    // The record's characters; raises when a value is missing.
    QStringView Vista() const;
    int Largura() const { return fDescricao->Largura(); }

private:
    const TCampoCNAB& ProximoCampo();
    // The parts, one after the other, into the field.
    TRegistroCNAB& Escrever(const TCampoCNAB& campo, const QStringView* partes, int quantas);
    // Raises when a value is missing.
    void ConferirCompleto() const;

    const TDescricaoRegistro* fDescricao;
    std::size_t fProximo = 0; // of the description's values
    QString fDados;           // the description's model, then each value in its field
};

// Where a remittance's records go. Either the file's bytes, made as each record is given
// (Latin-1, CR LF after each line, accents folded when asked), or the entries as texts in a
// list, as the writers that return their entries give them. An entry is one title's records
// (or the header's, or the trailer's): the counts of the layouts are counts of entries.
class TSaidaRemessa {
public:
    TSaidaRemessa(bool removerAcentos, qsizetype reserva);
    // The bytes appended to `destino` (the file's buffer), with room for `reserva` made first;
    // what was appended is taken away again unless Concluir is called.
    TSaidaRemessa(bool removerAcentos, QByteArray& destino, qsizetype reserva);
    explicit TSaidaRemessa(QStringList& entradas);
    ~TSaidaRemessa();
    TSaidaRemessa(const TSaidaRemessa&) = delete;
    TSaidaRemessa& operator=(const TSaidaRemessa&) = delete;
    // The bytes written are the file's: the destination keeps them, at their size.
    void Concluir();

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
    QByteArrayView Bytes() const { return {fDestino->constData() + fInicio, fTamanho - fInicio}; }

private:
    char* Reservar(qsizetype n) {
        if (fTamanho + n > fCapacidade) [[unlikely]]
            Crescer(n);
        char* const p = fDados + fTamanho;
        fTamanho += n;
        return p;
    }
    void Crescer(qsizetype n);
    void AcrescentarTexto(QStringView texto);

    QByteArray fProprio;
    QByteArray* fDestino = &fProprio;
    char* fDados = nullptr; // the destination's bytes while they are written
    qsizetype fInicio = 0, fTamanho = 0, fCapacidade = 0;
    bool fConcluida = false;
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
