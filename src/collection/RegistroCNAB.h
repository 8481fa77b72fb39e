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
#include <limits>
#include <type_traits>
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
    // The same as bytes, and whether it is all printable ASCII (a record starts as bytes).
    const char* ModeloBytes() const { return fModeloBytes.constData(); }
    bool ModeloAscii() const { return fModeloAscii; }

    static bool LarguraDeclarada(int largura);
    static constexpr int kLarguraMaxima = 710;

private:
    QString fNome;
    int fLargura;
    std::vector<TCampoCNAB> fCampos;
    std::vector<TCampoCNAB> fVariaveis;
    QString fModelo;
    QByteArray fModeloBytes;
    bool fModeloAscii = true;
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

// Writers of one value into its field of a record's bytes that start from a model (blanks in
// the fields of text, zeros in those filled with zeros): only the value's own characters are
// written, as TRegistroCNAB writes them. For a bank's writer that puts each value that varies
// at its field's place. False, the field perhaps half written, when a character is not
// printable ASCII: the record is then the general writer's (it keeps such characters).
namespace CampoBytes {

// The n characters as bytes (with kMaiusculas letters a-z in capitals, as records written in
// capitals have them); false when one of them is not printable ASCII.
template <bool kMaiusculas = false, class C> inline bool CopiarAscii(char* p, const C* valor, int n) {
    char16_t fora = 0;
    for (int i = 0; i < n; ++i) {
        const char16_t c = char16_t(std::make_unsigned_t<C>(valor[i]));
        fora |= char16_t(c - 0x20) | c;
        p[i] = char(kMaiusculas && c >= u'a' && c <= u'z' ? c - 32 : c);
    }
    return !(fora & 0xff80);
}

// The n characters as bytes; false when one of them is not a digit 0-9.
inline bool CopiarDigitos(char* p, const char16_t* valor, int n) {
    bool digitos = true;
    for (int i = 0; i < n; ++i) {
        digitos &= unsigned(valor[i] - u'0') <= 9;
        p[i] = char(valor[i]);
    }
    return digitos;
}

// The n bytes in capitals (letters a-z), from origem to destino (the same or apart).
void Maiusculas(char* destino, const char* origem, qsizetype n);

// The field (from its character `desde`) back at the model's fill: zeros or blanks.
inline void Limpar(char* registro, const TCampoCNAB& campo, int desde = 0) {
    const bool zeros = campo.formato == TFormatoCampo::N || campo.formato == TFormatoCampo::E;
    std::memset(registro + campo.de - 1 + desde, zeros ? '0' : ' ', std::size_t(campo.Largura() - desde));
}

// The description's field of that name when it has one of the formats; else one of width 0
// (!Achado()).
TCampoCNAB Campo(const TDescricaoRegistro& descricao, const char* nome,
                 std::initializer_list<TFormatoCampo> formatos);

// A text cut to the field, placed by its format (the fill is the model's).
template <bool kMaiusculas = false, class C>
bool Texto(char* registro, const TCampoCNAB& campo, const C* valor, qsizetype tamanho) {
    const int largura = campo.ate - campo.de + 1;
    const int usado = tamanho < largura ? int(tamanho) : largura;
    char* p = registro + campo.de - 1;
    if (campo.formato == TFormatoCampo::N || campo.formato == TFormatoCampo::D) p += largura - usado;
    return CopiarAscii<kMaiusculas>(p, valor, usado);
}
template <bool kMaiusculas = false> bool Texto(char* registro, const TCampoCNAB& campo, QStringView valor) {
    return Texto<kMaiusculas>(registro, campo, valor.utf16(), valor.size());
}
// Parts one after the other, as if joined first.
template <bool kMaiusculas = false>
bool Partes(char* registro, const TCampoCNAB& campo, const TPartes& valor);
// A whole number in decimal, as N whatever the field (digits that do not fit cut on the right).
void Numero(char* registro, const TCampoCNAB& campo, qint64 numero);
// A record's counter (a sequence): the same, inline.
inline void Contador(char* registro, const TCampoCNAB& campo, quint32 numero) {
    // Digits from the right, the model's zeros before them.
    const int largura = campo.ate - campo.de + 1;
    if (campo.formato == TFormatoCampo::N && numero < 100000 && largura >= 5) {
        char* const p = registro + campo.ate;
        for (int i = 1; numero; ++i, numero /= 10)
            p[-i] = char('0' + numero % 10);
        return;
    }
    Numero(registro, campo, qint64(numero));
}
// An amount as CampoValor formats it.
bool ValorGeral(char* registro, const TCampoCNAB& campo, const TValorCNAB& valor);
inline bool Valor(char* registro, const TCampoCNAB& campo, const TValorCNAB& valor) {
    // Zero in a field of zeros (most of a title's amounts): the model's, inline.
    if (valor.valor == 0 && valor.tamanho == campo.Largura() && valor.decimais >= 0 && valor.decimais <= 6 &&
        (campo.formato == TFormatoCampo::N || campo.formato == TFormatoCampo::E))
        return true;
    return ValorGeral(registro, campo, valor);
}
// A date as "ddmmyyyy" or "ddmmyy", zeros for no date.
bool Data(char* registro, const TCampoCNAB& campo, const TDataCNAB& data);
// The text's digits 0-9 alone, cut to the field.
void DigitosGeral(char* registro, const TCampoCNAB& campo, QStringView texto);
inline void Digitos(char* registro, const TCampoCNAB& campo, QStringView texto) {
    // Digits only that fit (nearly every document and CEP): the text itself.
    const qsizetype tamanho = texto.size();
    const qsizetype largura = campo.Largura();
    const bool direita = campo.formato == TFormatoCampo::N || campo.formato == TFormatoCampo::D;
    if (tamanho <= largura && CopiarDigitos(registro + campo.de - 1 + (direita ? largura - tamanho : 0),
                                            texto.utf16(), int(tamanho)))
        return;
    DigitosGeral(registro, campo, texto);
}

} // namespace CampoBytes

// A value that every record made from one model writes alike: the file's (beneficiary, bank,
// layout) or one of the model's key. A record started from the model skips it.
template <class T> struct TFixoCNAB { const T& valor; };
template <class T> TFixoCNAB<T> Fixo(const T& valor) {
    return {valor};
}

// The values, besides the file's, that the fixed fields of a model depend on (codes of a
// title that nearly every title of a file shares), each with its length.
class TChaveModelo {
public:
    TChaveModelo& operator<<(QStringView valor) { return Juntar(valor.utf16(), valor.size()); }
    TChaveModelo& operator<<(QLatin1StringView valor) { return Juntar(valor.data(), valor.size()); }
    bool operator==(const TChaveModelo& outra) const {
        return fValida && outra.fValida && fTamanho == outra.fTamanho &&
               std::memcmp(fDados, outra.fDados, std::size_t(fTamanho) * 2) == 0;
    }
    // False when the values did not fit: no model is kept for it.
    bool Valida() const { return fValida; }

private:
    template <class C> TChaveModelo& Juntar(const C* valor, qsizetype n) {
        if (fTamanho + n + 1 > kTamanho) {
            fValida = false;
            return *this;
        }
        fDados[fTamanho++] = char16_t(n);
        for (qsizetype i = 0; i < n; ++i)
            fDados[fTamanho++] = char16_t(std::make_unsigned_t<C>(valor[i]));
        return *this;
    }
    static constexpr int kTamanho = 64;
    char16_t fDados[kTamanho];
    int fTamanho = 0;
    bool fValida = true;
};

// The records of one description in one file: the first of a key is written whole and kept,
// without the values that are not fixed, as the start of the next ones of the same key.
class TModeloRegistro {
public:
    explicit TModeloRegistro(const TDescricaoRegistro& descricao) : fDescricao(&descricao) {}
    const TDescricaoRegistro& Descricao() const { return *fDescricao; }
    // The model's bytes when it is kept for the key (the fixed values written, the others at
    // the description's fills), else null.
    const char* Bytes(const TChaveModelo& chave) const {
        return fPronto && fChave == chave ? fBytes : nullptr;
    }

private:
    friend class TRegistroCNAB;
    const TDescricaoRegistro* fDescricao;
    TChaveModelo fChave;
    bool fPronto = false;
    char fBytes[TDescricaoRegistro::kLarguraMaxima];
};

// Builds one record of a description: values are given in field order, constants and
// blanks are written in between. No value changes the record's width. The record is kept as
// bytes while every character is printable ASCII (nearly every record); the first other one
// turns it into text. Accented letters are written as their plain letters; other characters
// beyond ASCII reach the file as they are.
class TRegistroCNAB {
public:
    explicit TRegistroCNAB(const TDescricaoRegistro& descricao);
    // The record started from the model when it was kept for the key: its fixed values are
    // skipped. Otherwise written whole, and kept as the key's model once complete.
    TRegistroCNAB(TModeloRegistro& modelo, const TChaveModelo& chave);
    TRegistroCNAB(const TRegistroCNAB&) = delete;
    TRegistroCNAB(TRegistroCNAB&& outro) noexcept;
    TRegistroCNAB& operator=(const TRegistroCNAB&) = delete;

    TRegistroCNAB& operator<<(QStringView valor) {
        // Inline: every field of every record comes through here.
        const TCampoCNAB& campo = ProximoCampo();
        if (!fTexto && CampoBytes::Texto(fBytes, campo, valor.utf16(), valor.size())) [[likely]]
            return *this;
        EscreverTexto(campo, &valor, 1);
        return *this;
    }
    TRegistroCNAB& operator<<(const QString& valor) { return *this << QStringView(valor); }
    TRegistroCNAB& operator<<(const char16_t* valor) { return *this << QStringView(valor); }
    TRegistroCNAB& operator<<(QChar valor) { return *this << QStringView(&valor, 1); }
    // Latin-1 text (codes and constants of the layouts).
    TRegistroCNAB& operator<<(QLatin1StringView valor) {
        const TCampoCNAB& campo = ProximoCampo();
        if (!fTexto && CampoBytes::Texto(fBytes, campo, valor.data(), valor.size())) [[likely]]
            return *this;
        EscreverLatin1(campo, valor);
        return *this;
    }
    TRegistroCNAB& operator<<(const TPartes& valor);
    TRegistroCNAB& operator<<(const TTextoCurto& valor) { return *this << valor.Vista(); }
    // A whole number, written in decimal into its field (as N).
    TRegistroCNAB& operator<<(qint64 numero);
    TRegistroCNAB& operator<<(int numero) { return *this << qint64(numero); }
    TRegistroCNAB& operator<<(const TValorCNAB& valor);
    TRegistroCNAB& operator<<(const TDataCNAB& data);
    TRegistroCNAB& operator<<(const TDigitosCNAB& digitos);
    template <class T> TRegistroCNAB& operator<<(const TFixoCNAB<T>& fixo) {
        // Inline the skip alone: from the model (nearly every record) nothing is written.
        if (fDoModelo) [[likely]] {
            ProximoCampo();
            return *this;
        }
        return EscreverFixo(fixo.valor);
    }

    // The record; raises when a value is missing.
    QString Texto() const;
    // Texto in capitals, as QString::toUpper gives them.
    QString TextoMaiusculo() const;
    // The record's characters; raises when a value is missing.
    QStringView Vista() const;
    // The record's bytes while it is all printable ASCII, else null; raises when a value is missing.
    const char* Bytes() const;
    int Largura() const { return fDescricao.Largura(); }

private:
    const TCampoCNAB& ProximoCampo() {
        if (fProximo == fFim) [[unlikely]]
            ValorAMais();
        return *fProximo++;
    }
    [[noreturn]] void ValorAMais() const;
    template <class T> [[gnu::noinline]] TRegistroCNAB& EscreverFixo(const T& valor) {
        if (fModelo) {
            const auto i = fProximo - fDescricao.Variaveis().data();
            if (i < 128)
                fFixos[i / 64] |= quint64(1) << (i % 64);
            else
                fModelo = nullptr; // beyond what the model can tell apart
        }
        return *this << valor;
    }
    // Raises when a value is missing; a complete record of bytes becomes its key's model.
    void ConferirCompleto() const;
    // The parts into the field as UTF-16, the record turned into text first.
    void EscreverTexto(const TCampoCNAB& campo, const QStringView* partes, int quantas);
    void PassarATexto();
    void EscreverLatin1(const TCampoCNAB& campo, QLatin1StringView valor);

    const TDescricaoRegistro& fDescricao;
    const TCampoCNAB* fProximo; // of the description's values
    const TCampoCNAB* fFim;
    bool fTexto = false;
    bool fDoModelo = false;                     // started from the model: fixed values are there
    mutable TModeloRegistro* fModelo = nullptr; // to keep this record as, once complete
    quint64 fFixos[2] = {0, 0};                 // the values given as fixed, by their order
    // The description's model, then each value in its field: on the stack, no string per record.
    char fBytes[TDescricaoRegistro::kLarguraMaxima];
    // The characters once the record is text (or asked for as text).
    mutable char16_t fDados[TDescricaoRegistro::kLarguraMaxima];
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
