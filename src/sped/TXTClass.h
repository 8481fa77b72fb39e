#pragma once
#include "platform/Exception.h"
#include "platform/os/GravacaoArquivo.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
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

// The growing text of one line, kept between lines: appending never frees, and a field
// asks for its room once.
class TBufferLinha {
public:
    char16_t* Abre(qsizetype mais) {
        if (tamanho_ + mais > capacidade_) Cresce(tamanho_ + mais);
        char16_t* p = memoria_.get() + tamanho_;
        tamanho_ += mais;
        return p;
    }
    void Acrescenta(QStringView texto) { std::copy_n(texto.utf16(), texto.size(), Abre(texto.size())); }
    QStringView Vista() const { return QStringView(memoria_.get(), tamanho_); }
    void Limpa() { tamanho_ = 0; }

private:
    void Cresce(qsizetype minimo) {
        const qsizetype nova = std::max<qsizetype>(minimo, std::max<qsizetype>(512, 2 * capacidade_));
        std::unique_ptr<char16_t[]> outra(new char16_t[static_cast<size_t>(nova)]);
        std::copy_n(memoria_.get(), tamanho_, outra.get());
        memoria_ = std::move(outra);
        capacidade_ = nova;
    }
    std::unique_ptr<char16_t[]> memoria_;
    qsizetype tamanho_ = 0;
    qsizetype capacidade_ = 0;
};

// Delimited-text writer under every SPED file: formats fields, buffers finished lines
// and appends them to NomeArquivo in Windows-1252 with CR LF. Content checks go to
// OnError and never stop the writer; file errors always reach the caller.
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
    QStringList Conteudo;

    // Appends one line; -1 when the (trimmed) line is empty, else its index in Conteudo.
    // With an output set and a buffer size, the line goes encoded straight to the output's
    // pending bytes instead (Conteudo stays empty) and the index counts the pending lines.
    int Add(QString AString, bool AddDelimiter = true);
    // The same for a line that the caller keeps building in place.
    int AddLinha(QStringView ALinha, bool AddDelimiter = true);
    void Check(bool Condicao, const QString& Msg);
    // Msg holds "%s"/"%d" placeholders, filled from Fmt in order (built only on failure).
    void Check(bool Condicao, const QString& Msg, std::initializer_list<QString> Fmt);

    QString LFill(QString Value, int Size = 0, bool Nulo = false, QChar Caracter = QLatin1Char('0')) const;
    QString LFill(double Value, int Size, int Decimal = 2, bool Nulo = false,
                  QChar Caracter = QLatin1Char('0'), const QString& Mascara = QString()) const;
    QString LFill(qint64 Value, int Size, bool Nulo = false, QChar Caracter = QLatin1Char('0')) const;
    QString LFill(int Value, int Size, bool Nulo = false, QChar Caracter = QLatin1Char('0')) const {
        return LFill(static_cast<qint64>(Value), Size, Nulo, Caracter);
    }
    // A null QDate stands for the date 0.
    QString LFill(const QDate& Value, const QString& Mask = QStringLiteral("ddmmyyyy"),
                  bool Nulo = true) const;
    QString LFill(const char* Value, int Size = 0, bool Nulo = false,
                  QChar Caracter = QLatin1Char('0')) const {
        return LFill(QString::fromUtf8(Value), Size, Nulo, Caracter);
    }
    QString RFill(QString Value, int Size = 0, QChar Caracter = QLatin1Char(' ')) const;
    QString DFill(double Value, int Decimal = 2, bool Nulo = false) const;
    QString VDFill(const QVariant& Value, int Decimal = 2) const;
    QString VLFill(const QVariant& Value, int Size, int Decimal = 2, QChar Caracter = QLatin1Char('0'),
                   const QString& Mascara = QString()) const;

    // The fills appended to a line being built, without a string of their own per field.
    void AcrescentaLFill(QString& Linha, QStringView Value, int Size = 0, bool Nulo = false,
                         QChar Caracter = QLatin1Char('0')) const;
    void AcrescentaLFill(QString& Linha, qint64 Value, int Size, bool Nulo = false,
                         QChar Caracter = QLatin1Char('0')) const;
    void AcrescentaLFill(QString& Linha, const QDate& Value, const QString& Mask = QStringLiteral("ddmmyyyy"),
                         bool Nulo = true) const;
    // The same into the buffer of a line builder.
    void AcrescentaLFill(TBufferLinha& Linha, QStringView Value, int Size = 0, bool Nulo = false,
                         QChar Caracter = QLatin1Char('0')) const;
    void AcrescentaLFill(TBufferLinha& Linha, qint64 Value, int Size, bool Nulo = false,
                         QChar Caracter = QLatin1Char('0')) const;
    void AcrescentaLFill(TBufferLinha& Linha, const QDate& Value,
                         const QString& Mask = QStringLiteral("ddmmyyyy"), bool Nulo = true) const;

    // With an output set, buffers go to it instead of being appended to NomeArquivo; lines
    // not yet written to the previous output are dropped.
    void SetSaida(std::shared_ptr<TSaidaTXT> Saida);
    void WriteBuffer();
    void SaveToFile() { WriteBuffer(); }
    void LoadFromFile();
    void Reset();
    void NotifyError(const QString& Msg);

private:
    template <class Buffer>
    void AcrescentaCampo(Buffer& Linha, QStringView Value, int Size, bool Nulo, QChar Caracter) const;
    QString Apara(const QString& s) const;
    bool Transmite() const { return FSaida && FLinhasBuffer > 0; }
    void AcrescentaPendente(QStringView linha, bool delimitador);

    QString FNomeArquivo;
    std::shared_ptr<TSaidaTXT> FSaida;
    // Encoded lines for FSaida, written in blocks of about kBytesPendentes.
    QByteArray FPendente;
    int FLinhasPendentes = 0;
    int FLinhasBuffer = 0;
    bool FReplaceDelimitador = false;
};

// The text without blanks and control characters (codes up to 32) at either end, as the
// files have always been trimmed.
QStringView AparaTXT(QStringView s);

// Fills "%s" and "%d" placeholders in order (the format of the check messages).
QString FormataMensagem(const QString& Msg, const QStringList& Fmt);

// One register line built field by field into a single buffer, with the writer's fills:
// the same text as joining LFill results, without a string per field.
class TLinhaTXT {
public:
    explicit TLinhaTXT(const TVizeTXTClass& txt) : txt_(txt) {}
    TLinhaTXT& L(QStringView Value, int Size = 0, bool Nulo = false, QChar Caracter = QLatin1Char('0')) {
        txt_.AcrescentaLFill(linha_, Value, Size, Nulo, Caracter);
        return *this;
    }
    TLinhaTXT& L(const QString& Value, int Size = 0, bool Nulo = false, QChar Caracter = QLatin1Char('0')) {
        return L(QStringView(Value), Size, Nulo, Caracter);
    }
    TLinhaTXT& L(QLatin1StringView Value) { return L(QString(Value)); }
    TLinhaTXT& L(qint64 Value, int Size, bool Nulo = false, QChar Caracter = QLatin1Char('0')) {
        txt_.AcrescentaLFill(linha_, Value, Size, Nulo, Caracter);
        return *this;
    }
    TLinhaTXT& L(int Value, int Size, bool Nulo = false, QChar Caracter = QLatin1Char('0')) {
        return L(static_cast<qint64>(Value), Size, Nulo, Caracter);
    }
    TLinhaTXT& L(const QDate& Value) {
        txt_.AcrescentaLFill(linha_, Value);
        return *this;
    }
    // A field already filled (VLFill, DFill, ...).
    TLinhaTXT& Campo(const QString& Preenchido) {
        linha_.Acrescenta(Preenchido);
        return *this;
    }
    // The line so far, for a caller that adds it and then calls Limpa.
    QStringView Vista() const { return linha_.Vista(); }
    void Limpa() { linha_.Limpa(); } // keeps the buffer for the next line
    // The finished line; the builder starts empty again.
    QString Texto() {
        QString pronto = linha_.Vista().toString();
        linha_.Limpa();
        return pronto;
    }

private:
    const TVizeTXTClass& txt_;
    TBufferLinha linha_;
};

} // namespace qelt::sped
