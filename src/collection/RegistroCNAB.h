#pragma once
#include "collection/BoletoTipos.h"
#include "collection/BoletoUtil.h"
#include "collection/FontesCNAB.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <unordered_map>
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
    const char* nome = nullptr;      // the field's key (e.g. "agencia.dv"), for the code and messages
    const char* constante = nullptr; // K: its text (Latin-1); N, A, D, E: what it holds when no one sets it
    int Largura() const { return ate - de + 1; }
    bool Achado() const { return de > 0; }
};

// A value a record refuses, or one it lacks: the message names the record and the field.
class ERegistroCNAB : public EVizeBoleto {
public:
    using EVizeBoleto::EVizeBoleto;
};

// A record layout. A record written (TTipoDescricao::Registro) has fields that follow each
// other from position 1 without gaps or overlaps and ends at a declared width (240, 400,
// 444, 710, or a 39-character header); a record read (Leitura) names only the fields
// taken from a line, anywhere within its width. Constants have the width of their field;
// keys are unique.
enum class TTipoDescricao { Registro, Leitura };
class TDescricaoRegistro {
public:
    TDescricaoRegistro(QString nome, int largura, std::initializer_list<TCampoCNAB> campos)
        : TDescricaoRegistro(std::move(nome), largura, std::vector<TCampoCNAB>(campos)) {}
    TDescricaoRegistro(QString nome, int largura, std::vector<TCampoCNAB> campos,
                       TTipoDescricao tipo = TTipoDescricao::Registro);
    TDescricaoRegistro(const TDescricaoRegistro&) = delete;
    TDescricaoRegistro& operator=(const TDescricaoRegistro&) = delete;

    const QString& Nome() const { return fNome; }
    int Largura() const { return fLargura; }
    const std::vector<TCampoCNAB>& Campos() const { return fCampos; }
    // Fields that take a value from the caller, in order.
    int QuantidadeValores() const { return int(fVariaveis.size()); }
    const std::vector<TCampoCNAB>& Variaveis() const { return fVariaveis; }
    // The record with its constants and blanks written and its values still blank: each
    // record starts as a copy of it.
    const QString& Modelo() const { return fModelo; }
    // The field of that key; nullptr when the record has none.
    const TCampoCNAB* Campo(QStringView chave) const;
    // Of Variaveis(): the field of that key, or -1 when no field that takes a value has it.
    int IndiceValor(QStringView chave) const;
    // Of Variaveis(): the source that fills each when no one sets it (FontesCNAB), or -1.
    const std::vector<int>& Fontes() const { return fFontes; }

    static bool LarguraDeclarada(int largura);

private:
    int IndiceCampo(QStringView chave) const; // of fCampos, or -1
    QString fNome;
    int fLargura;
    std::vector<TCampoCNAB> fCampos;
    std::vector<TCampoCNAB> fVariaveis;
    std::vector<int> fFontes;
    std::vector<std::u16string> fChaves;                  // the keys, that the index's views point into
    std::unordered_map<std::u16string_view, int> fIndice; // key -> field of fCampos
    std::vector<int> fValorDoCampo;                       // field of fCampos -> of fVariaveis, or -1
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

// Builds one record of a description: each value is given to its field by key (Campo), or
// in field order (<<); constants and blanks are written in between. A field no one sets takes
// its source's value (when a source is given), else its default; one with neither makes the
// record incomplete. Every value is made into its text and cut or filled to its field the one
// way, so no value changes the record's width; a number longer than its field is refused.
// Accented letters are written as their plain letters; other characters beyond ASCII reach the
// file as they are.
class TRegistroCNAB {
public:
    explicit TRegistroCNAB(const TDescricaoRegistro& descricao);
    TRegistroCNAB(const TDescricaoRegistro& descricao, const TFontesCNAB& fontes);

    // The value into the field of that key; raises when the record has no such field.
    template <class T> TRegistroCNAB& Campo(QStringView chave, const T& valor) {
        fCampoDado = &CampoDaChave(chave);
        *this << valor;
        return *this;
    }
    // An amount with two decimals, as wide as its field.
    TRegistroCNAB& Valor(QStringView chave, double valor);
    // A date as "ddmmyy" or "ddmmyyyy" by the field's width; zeros for no date.
    TRegistroCNAB& Data(QStringView chave, const QDate& data);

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
    const TCampoCNAB& CampoDaChave(QStringView chave);
    // The parts, one after the other, into the field.
    TRegistroCNAB& Escrever(const TCampoCNAB& campo, const QStringView* partes, int quantas);
    // Fills what no one set from the sources and defaults; raises when a value is missing.
    void ConferirCompleto() const;

    const TDescricaoRegistro* fDescricao;
    std::optional<TFontesCNAB> fFontes;
    const TCampoCNAB* fCampoDado = nullptr; // the field Campo gives the next value to
    std::size_t fProximo = 0;               // of the description's values, in order
    mutable std::vector<bool> fDefinidos;   // of the description's values
    mutable bool fCompleto = false;
    mutable QString fDados; // the description's model, then each value in its field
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
