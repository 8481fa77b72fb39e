#pragma once
#include "platform/Exception.h"
#include "platform/os/GravacaoArquivo.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

namespace qelt::sped {

class EVizeTXTClassErro : public qelt::Exception {
public:
    using qelt::Exception::Exception;
};

using TErrorEvent = std::function<void(const QString& MsnError)>;

// The one output of a whole generation, shared by its writers and kept open: written
// under a temporary name beside the final one and put in its place by Concluir, so a
// failed or cancelled generation leaves no partial file and the previous file intact.
class TSaidaTXT {
public:
    explicit TSaidaTXT(const QString& nome);
    TSaidaTXT(const TSaidaTXT&) = delete;
    TSaidaTXT& operator=(const TSaidaTXT&) = delete;
    void Gravar(const QByteArray& bytes);
    void Gravar(const char* bytes, qsizetype tamanho);
    void Concluir();

private:
    os::TGravacaoArquivo arquivo_;
    qint64 gravados_ = 0;    // bytes handed to the file
    qint64 despachados_ = 0; // bytes already sent on to the disk
};

class TVizeTXTClass;

// Encoded bytes kept between writes: the finished lines not yet written, then the line being
// built. Appending never frees, and a field asks for its room once.
class TBytesTXT {
public:
    // Room for `mais` bytes at the end, to be written; Recua gives back what was not used.
    char* Abre(qsizetype mais) {
        if (tamanho_ + mais > capacidade_) Cresce(tamanho_ + mais);
        char* p = memoria_.get() + tamanho_;
        tamanho_ += mais;
        return p;
    }
    void Recua(const char* fim) { tamanho_ = fim - memoria_.get(); }
    void Trunca(qsizetype tamanho) { tamanho_ = tamanho; }
    char* Dados() const { return memoria_.get(); }
    qsizetype Tamanho() const { return tamanho_; }

private:
    void Cresce(qsizetype minimo);
    std::unique_ptr<char[]> memoria_;
    qsizetype tamanho_ = 0;
    qsizetype capacidade_ = 0;
};

// The one way a line of a SPED file is written: TVizeTXTClass::Linha starts it, its fields
// are appended one after another with the writer's fills, already in Windows-1252, right after
// the lines before it, and TVizeTXTClass::FechaLinha ends it. Every field starts with the
// writer's delimiter.
class TLinhaTXT {
public:
    TLinhaTXT(const TLinhaTXT&) = delete;
    TLinhaTXT& operator=(const TLinhaTXT&) = delete;

    // A text (trimmed when the writer trims), cut to Size or filled on the left with
    // Caracter up to it; with Nulo an empty text is an empty field.
    TLinhaTXT& L(QStringView Value, int Size = 0, bool Nulo = false, QChar Caracter = QLatin1Char('0'));
    TLinhaTXT& L(const QString& Value, int Size = 0, bool Nulo = false, QChar Caracter = QLatin1Char('0')) {
        return L(QStringView(Value), Size, Nulo, Caracter);
    }
    // A whole number's digits as a text of Size; with Nulo 0 is an empty field.
    TLinhaTXT& L(qint64 Value, int Size, bool Nulo = false, QChar Caracter = QLatin1Char('0'));
    TLinhaTXT& L(int Value, int Size, bool Nulo = false, QChar Caracter = QLatin1Char('0')) {
        return L(static_cast<qint64>(Value), Size, Nulo, Caracter);
    }
    // A date by its mask; a null date is an empty field with Nulo, else the date 0.
    TLinhaTXT& L(const QDate& Value, QStringView Mask = u"ddmmyyyy", bool Nulo = true);
    // An amount by Mascara (the writer's current mask when none is given); by the mask "#",
    // in implied decimals as a whole number of Size. With Nulo 0 is an empty field.
    TLinhaTXT& L(double Value, int Size, int Decimal = 2, bool Nulo = false,
                 QChar Caracter = QLatin1Char('0'), const QString& Mascara = QString());
    // The same with the mask's decimals already known (DecimaisMascaraSimples of it); for -1
    // or more than 20 the mask itself is read: Mascara, or the current one when empty.
    TLinhaTXT& LMascara(double Value, int Size, int Decimal, bool Nulo, QChar Caracter, int DecimaisMascara,
                        const QString& Mascara);
    // An amount with exactly Decimal decimals; with Nulo 0 is an empty field.
    TLinhaTXT& D(double Value, int Decimal = 2, bool Nulo = false);
    // The amount of a Variant: empty when null or unassigned; a text is read as a number.
    TLinhaTXT& VD(const QVariant& Value, int Decimal = 2);
    // The amount of a Variant as L writes it; empty when null or unassigned.
    TLinhaTXT& VL(const QVariant& Value, int Size, int Decimal = 2, QChar Caracter = QLatin1Char('0'),
                  const QString& Mascara = QString());
    // Text as it is, without a delimiter: a line handed over whole.
    TLinhaTXT& Bruto(QStringView Texto);

    // The line so far.
    QString Texto() const;
    // The line so far replaced by a text handed over whole.
    void Troca(QStringView Texto);

private:
    friend class TVizeTXTClass;
    explicit TLinhaTXT(TVizeTXTClass& txt) : txt_(txt) {}
    void Delimitador();
    // A number's text (ASCII) as a field.
    void Numero(const char* texto, qsizetype tamanho);

    TVizeTXTClass& txt_;
};

// Delimited-text writer under every SPED file: its one line writer (Linha) formats the fields,
// and finished lines are appended to NomeArquivo in Windows-1252 with CR LF. Content checks go
// to OnError and never stop the writer; file errors always reach the caller.
class TVizeTXTClass {
public:
    TVizeTXTClass();
    virtual ~TVizeTXTClass();
    TVizeTXTClass(const TVizeTXTClass&) = delete;
    TVizeTXTClass& operator=(const TVizeTXTClass&) = delete;

    const QString& NomeArquivo() const { return FNomeArquivo; }
    void SetNomeArquivo(const QString& Value) { FNomeArquivo = Value; }
    int LinhasBuffer() const { return FLinhasBuffer; }
    void SetLinhasBuffer(int Value) { FLinhasBuffer = Value > 0 ? Value : 0; }
    bool ReplaceDelimitador() const { return FReplaceDelimitador; }
    void SetReplaceDelimitador(bool Value) { FReplaceDelimitador = Value; }

    QString Delimitador;
    bool TrimString = false;
    QString CurMascara;
    TErrorEvent OnError;
    // The finished lines kept as text: every line when no output is set or without a
    // buffer size; with both, only lines put in by hand, written before the next line.
    QStringList Conteudo;

    // Starts a new line (one left unfinished, by a field that raised, is dropped).
    TLinhaTXT& Linha();
    // Ends the line: trimmed when the writer trims, dropped (-1) when empty; else the
    // delimiter closes it (AddDelimiter) and its index among the lines kept is returned
    // (with an output and a buffer size, among the lines waiting to be written).
    int FechaLinha(bool AddDelimiter = true);

    void Check(bool Condicao, const QString& Msg);
    // Msg holds "%s"/"%d" placeholders, filled from Fmt in order (built only on failure).
    void Check(bool Condicao, const QString& Msg, std::initializer_list<QStringView> Fmt);

    // With an output set, buffers go to it instead of being appended to NomeArquivo; lines
    // not yet written to the previous output are dropped.
    void SetSaida(std::shared_ptr<TSaidaTXT> Saida);
    void WriteBuffer();
    void SaveToFile() { WriteBuffer(); }
    void LoadFromFile();
    void Reset();
    void NotifyError(const QString& Msg);

protected:
    // The line being built, to be read or replaced before it ends.
    TLinhaTXT& LinhaAberta() { return FLinha; }

private:
    friend class TLinhaTXT;
    bool Transmite() const { return FSaida && FLinhasBuffer > 0; }
    // Lines put in Conteudo by hand, encoded after the finished lines.
    void CodificaConteudo();
    void DescartaLinha();

    QString FNomeArquivo;
    std::shared_ptr<TSaidaTXT> FSaida;
    TBytesTXT FBytes;
    TLinhaTXT FLinha{*this};
    qsizetype FInicioLinha = 0; // where the line being built starts in FBytes
    bool FLinhaAberta = false;
    // The delimiter encoded, read again when it changes.
    QString FDelimitadorLido;
    QByteArray FDelimitadorBytes;
    int FLinhasPendentes = 0;
    int FLinhasBuffer = 0;
    bool FReplaceDelimitador = false;
};

// The text without blanks and control characters (codes up to 32) at either end, as the
// files have always been trimmed.
inline QStringView AparaTXT(QStringView s) {
    qsizetype ini = 0, fim = s.size();
    while (ini < fim && s[ini].unicode() <= 32)
        ++ini;
    while (fim > ini && s[fim - 1].unicode() <= 32)
        --fim;
    return s.sliced(ini, fim - ini);
}

// The amount of a Variant as the variant fields read it: a number, or (Texto) a text read as
// one with either decimal separator; anything else raises.
double ValorDeVariante(const QVariant& Value, bool Texto);

// Fills "%s" and "%d" placeholders in order (the format of the check messages).
QString FormataMensagem(const QString& Msg, const QStringList& Fmt);

} // namespace qelt::sped
