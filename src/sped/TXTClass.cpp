/*
 * Turns the fields of delimited lines into Windows-1252 bytes and delivers the finished lines to a
 * shared TSaidaTXT or appends them to the named file. A line runs from Linha through the field
 * calls of TLinhaTXT to FechaLinha, all working at the tail of one byte buffer where FInicioLinha
 * marks the line's start. With an output and a buffer size, finished lines stay there as bytes
 * until WriteBuffer; otherwise they are decoded back into Conteudo and encoded again when written.
 * The writer's destructor writes nothing, so WriteBuffer must run after the last line, and the
 * output's Concluir after that.
 */
#include "sped/TXTClass.h"

#include "platform/brasil/Windows1252.h"
#include "sped/Formatos.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif

namespace qelt::sped {

namespace {
// Reads the error text from f, so it must be called before another operation on f can replace that
// error.
[[noreturn]] void FalhaArquivo(const QString& acao, const QFile& f) {
    throw EVizeTXTClassErro(
        QStringLiteral("Não foi possível %1 o arquivo \"%2\": %3").arg(acao, f.fileName(), f.errorString()));
}
} // namespace

// The function try block is what lets a failure while arquivo_ itself is being built be caught;
// the body could not see it. The original error stays nested in the one raised.
TSaidaTXT::TSaidaTXT(const QString& nome) try : arquivo_(nome) {
} catch (const os::EGravacaoArquivo& e) {
    std::throw_with_nested(EVizeTXTClassErro({}, {}, e));
}

void TSaidaTXT::Gravar(const QByteArray& bytes) {
    Gravar(bytes.constData(), bytes.size());
}

void TSaidaTXT::Gravar(const char* bytes, qsizetype tamanho) {
    try {
        arquivo_.Escrever(bytes, tamanho);
    } catch (const os::EGravacaoArquivo& e) {
        std::throw_with_nested(EVizeTXTClassErro({}, {}, e));
    }
    // Counted only after Escrever returns, so the offsets below never cover bytes that failed to
    // be accepted.
    gravados_ += tamanho;
#ifdef Q_OS_LINUX
    // The file is synced to disk before it takes the final name; sending each few
    // megabytes on their way now lets the disk work while the next lines are built, and
    // the final sync waits only for the tail.
    constexpr qint64 kDespacho = 4 * 1024 * 1024;
    // The flush comes first because sync_file_range sees only what the kernel already has. If it
    // fails, despachados_ stays and the next call tries the whole range again. Writes of 3 MiB and
    // 2 MiB send nothing after the first and bytes 0 to 5 MiB after the second.
    if (gravados_ - despachados_ >= kDespacho && arquivo_.Dispositivo().flush()) {
        ::sync_file_range(arquivo_.Dispositivo().handle(), despachados_, gravados_ - despachados_,
                          SYNC_FILE_RANGE_WRITE);
        despachados_ = gravados_;
    }
#endif
}

// Takes nothing from the writers that share this output: lines still pending in them must have
// been written before.
void TSaidaTXT::Concluir() {
    try {
        arquivo_.Concluir();
    } catch (const os::EGravacaoArquivo& e) {
        std::throw_with_nested(EVizeTXTClassErro({}, {}, e));
    }
}

// A placeholder without a text becomes empty and surplus texts are ignored: "%s de %d" with only
// "5" gives "5 de ". Inserted texts are not scanned again, so a "%s" inside a value stays as it
// is.
QString FormataMensagem(const QString& Msg, const QStringList& Fmt) {
    QString out;
    qsizetype proximo = 0;
    for (qsizetype i = 0; i < Msg.size(); ++i) {
        if (Msg[i] == u'%' && i + 1 < Msg.size() && (Msg[i + 1] == u's' || Msg[i + 1] == u'd')) {
            out += proximo < Fmt.size() ? Fmt[proximo] : QString();
            ++proximo;
            ++i;
        } else {
            out += Msg[i];
        }
    }
    return out;
}

TVizeTXTClass::TVizeTXTClass() = default;
TVizeTXTClass::~TVizeTXTClass() = default;

void TBytesTXT::Cresce(qsizetype minimo) {
    // At least doubles, so appending many small fields copies little: from 4096, a need of 5000
    // gives 8192 and a need of 10000 gives 10000. Pointers obtained earlier from Abre or Dados are
    // invalid afterwards.
    const qsizetype nova = std::max<qsizetype>(minimo, std::max<qsizetype>(4096, 2 * capacidade_));
    std::unique_ptr<char[]> outra(new char[static_cast<size_t>(nova)]);
    std::copy_n(memoria_.get(), tamanho_, outra.get());
    memoria_ = std::move(outra);
    capacidade_ = nova;
}

namespace {
// Finished lines are written to the output at about this size: few writes, little memory.
constexpr qsizetype kBytesPendentes = 256 * 1024;

// The text in Windows-1252 at d, which has room for texto.size() bytes (never more bytes than
// characters): ASCII and U+00A0 to U+00FF as their own byte, anything else through the codec
// one character at a time. Returns the end of what it wrote.
char* CodificaCaractere(char* d, QStringView texto) {
    const char16_t* u = texto.utf16();
    const qsizetype n = texto.size();
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = u[i];
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            *d++ = static_cast<char>(c);
            ++i;
            continue;
        }
        // A surrogate pair is taken as one character and yields one byte, so the result can be
        // shorter than the text; half a pair on its own is converted alone.
        const qsizetype tamanho =
            QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(u[i + 1]) ? 2 : 1;
        QByteArray um;
        br::AcrescentaWindows1252(um, texto.mid(i, tamanho));
        *d++ = um.isEmpty() ? '?' : um[0];
        i += tamanho;
    }
    return d;
}

// The same in plain passes for the usual text: ASCII, or Latin-1 outside 0x80 to 0x9F.
inline char* Codifica(char* d, QStringView texto) {
    const char16_t* u = texto.utf16();
    const qsizetype n = texto.size();
    // The low bytes are written while the OR of all characters is gathered, so ASCII text needs a
    // single pass.
    char16_t todos = 0;
    for (qsizetype i = 0; i < n; ++i) {
        todos |= u[i];
        d[i] = static_cast<char>(u[i]);
    }
    if (todos < 0x80) return d + n;
    // The OR cannot show whether some character lies in 0x80 to 0x9F, hence the second pass. "São"
    // passes it and keeps the bytes already written; a text with U+20AC is written again from d
    // through the codec.
    bool faixa80 = todos > 0xFF;
    for (qsizetype i = 0; i < n; ++i)
        faixa80 |= (u[i] & 0xFFE0) == 0x80;
    return faixa80 ? CodificaCaractere(d, texto) : d + n;
}

// The decimal digits of a whole number, as QString::number writes them.
QStringView DigitosInteiro(qint64 valor, char16_t (&buffer)[24]) {
    // Filled from the end backwards; the view returned points into the caller's buffer and lives
    // only as long as it.
    char16_t* fim = buffer + 24;
    char16_t* p = fim;
    const bool negativo = valor < 0;
    // Negated as unsigned, because the lowest qint64 has no positive counterpart.
    quint64 n = negativo ? 0 - static_cast<quint64>(valor) : static_cast<quint64>(valor);
    do {
        *--p = static_cast<char16_t>(u'0' + n % 10);
        n /= 10;
    } while (n);
    if (negativo) *--p = u'-';
    return QStringView(p, fim - p);
}

// Decides by the stored type alone: a text holding digits is not numeric here, while a bool is, as
// 0 or 1.
bool Numerico(const QVariant& v, double* valor) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Bool:
        *valor = v.toDouble();
        return true;
    default:
        return false;
    }
}

} // namespace

double ValorDeVariante(const QVariant& Value, bool Texto) {
    double valor = 0;
    if (Numerico(Value, &valor)) return valor;
    bool ok = false;
    // Only the decimal separator is adapted: "1234,56" reads as 1234.56, but "1.234,56" becomes
    // "1.234.56" and raises, as does an empty text.
    if (Texto) valor = Value.toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok) throw EVizeTXTClassErro(QStringLiteral("Parâmetro \"Value\" não possui um valor numérico."));
    return valor;
}

// --- the line writer ---

void TLinhaTXT::Delimitador() {
    // Uses the copy encoded by Linha, so a delimiter changed in the middle of a line takes effect
    // from the next one.
    const QByteArray& delimitador = txt_.FDelimitadorBytes;
    char* d = txt_.FBytes.Abre(delimitador.size());
    for (const char c : delimitador)
        *d++ = c;
}

namespace {
// The fill character's byte.
char ByteDe(QChar caracter) {
    const char16_t c = caracter.unicode();
    char byte = '?';
    CodificaCaractere(&byte, QStringView(&c, 1));
    return byte;
}

// The text without the delimiter's occurrences.
QString SemDelimitador(QStringView texto, const QString& delimitador) {
    QString sem = texto.toString();
    sem.remove(delimitador);
    return sem;
}
} // namespace

TLinhaTXT& TLinhaTXT::L(QStringView Value, int Size, bool Nulo, QChar Caracter) {
    TVizeTXTClass& t = txt_;
    // Tested before trimming: a text of blanks is not empty here, so with TrimString and Size 3 it
    // becomes "000" even with Nulo.
    if (Nulo && Value.isEmpty()) {
        Delimitador();
        return *this;
    }
    // Removal can join characters into a new delimiter, so the shorter text goes through the same
    // test again. Nulo is passed as false: a text made only of delimiters is filled up to Size.
    if (t.FReplaceDelimitador && !t.Delimitador.isEmpty() && Value.contains(t.Delimitador))
        return L(SemDelimitador(Value, t.Delimitador), Size, false, Caracter);
    if (t.TrimString) Value = AparaTXT(Value);
    // With Size 5 "42" becomes "00042"; with Size 4 "123456" is cut to "1234"; Size 0 neither cuts
    // nor fills.
    const qsizetype n = Size > 0 && Value.size() > Size ? Size : Value.size();
    // the delimiter, the fill and the value written in place: one size check per field
    const char* delimitador = t.FDelimitadorBytes.constData();
    const qsizetype tamanhoDelimitador = t.FDelimitadorBytes.size();
    const qsizetype enche = Size > n ? Size - n : 0;
    char* d = t.FBytes.Abre(tamanhoDelimitador + enche + n);
    for (qsizetype i = 0; i < tamanhoDelimitador; ++i)
        *d++ = delimitador[i];
    if (enche > 0) d = std::fill_n(d, enche, ByteDe(Caracter));
    // Room was taken for one byte per UTF-16 unit; Recua returns what surrogate pairs did not use.
    t.FBytes.Recua(Codifica(d, Value.first(n)));
    return *this;
}

TLinhaTXT& TLinhaTXT::L(qint64 Value, int Size, bool Nulo, QChar Caracter) {
    char16_t digitos[24];
    return L(Nulo && Value == 0 ? QStringView() : DigitosInteiro(Value, digitos), Size, Nulo, Caracter);
}

TLinhaTXT& TLinhaTXT::L(const QDate& Value, QStringView Mask, bool Nulo) {
    Delimitador();
    if (Nulo && Value.isNull()) return *this;
    // The date 0 of the original calendar is 30 December 1899.
    const QDate data = Value.isNull() ? QDate(1899, 12, 30) : Value;
    int ano = 0, mes = 0, dia = 0;
    data.getDate(&ano, &mes, &dia);
    // Only years of up to four digits fit the fixed 8 bytes; others go through FormatarData. 5
    // March 2024 gives "05032024".
    if (Mask == u"ddmmyyyy" && ano >= 0 && ano <= 9999) {
        // the files' own form, without a text of its own
        char* d = txt_.FBytes.Abre(8);
        const int digitos[8] = {dia / 10,   dia % 10,       mes / 10,      mes % 10,
                                ano / 1000, ano / 100 % 10, ano / 10 % 10, ano % 10};
        for (const int n : digitos)
            *d++ = static_cast<char>('0' + n);
        return *this;
    }
    const QString texto = FormatarData(data, Mask.toString());
    txt_.FBytes.Recua(Codifica(txt_.FBytes.Abre(texto.size()), texto));
    return *this;
}

// Copies the bytes unchanged, with no fill, cut or trim.
void TLinhaTXT::Numero(const char* texto, qsizetype tamanho) {
    Delimitador();
    std::copy_n(texto, tamanho, txt_.FBytes.Abre(tamanho));
}

TLinhaTXT& TLinhaTXT::L(double Value, int Size, int Decimal, bool Nulo, QChar Caracter,
                        const QString& Mascara) {
    const QString& mascara = Mascara.isEmpty() ? txt_.CurMascara : Mascara;
    return LMascara(Value, Size, Decimal, Nulo, Caracter, DecimaisMascaraSimples(mascara), mascara);
}

// Size and Caracter matter only in the implied-decimals form at the end; an amount written by a
// mask is neither filled nor cut.
TLinhaTXT& TLinhaTXT::LMascara(double Value, int Size, int Decimal, bool Nulo, QChar Caracter,
                               int DecimaisMascara, const QString& Mascara) {
    if (Nulo && Value == 0) {
        Delimitador();
        return *this;
    }
    if (DecimaisMascara >= 0 && DecimaisMascara <= 20) {
        char texto[48];
        Numero(texto, FormatarMascaraSimples(texto, ParaQuatroDecimais(Value), DecimaisMascara));
        return *this;
    }
    const QString& mascara = Mascara.isEmpty() ? txt_.CurMascara : Mascara;
    if (!mascara.isEmpty() && mascara != QLatin1String("#")) {
        const QString texto = FormatarMascara(ParaQuatroDecimais(Value), mascara);
        Delimitador();
        txt_.FBytes.Recua(Codifica(txt_.FBytes.Abre(texto.size()), texto));
        return *this;
    }
    // Implied decimals: the digits with the separator removed.
    QString digitos = FormatarDecimal(Value, Decimal);
    // 1234.5 with 2 decimals is "1234.50"; the separator at index 7 - 2 - 1 = 4 goes, leaving
    // "123450", which Size 8 fills to "00123450".
    if (Decimal > 0) digitos.remove(digitos.size() - Decimal - 1, 1);
    // Going through a whole number makes an amount whose written digits are all zero an empty
    // field too: 0.004 with 2 decimals gives "000", then 0.
    if (Nulo) return L(digitos.toLongLong(), Size, true, Caracter);
    return L(QStringView(digitos), Size, false, Caracter);
}

TLinhaTXT& TLinhaTXT::D(double Value, int Decimal, bool Nulo) {
    Delimitador();
    if (Nulo && Value == 0) return *this;
    TBytesTXT& bytes = txt_.FBytes;
    // TamanhoDecimal is the room asked for and the end returned by FormatarDecimal sets the real
    // length. Nothing may call Abre in between, as the buffer could move.
    bytes.Recua(FormatarDecimal(bytes.Abre(TamanhoDecimal(Decimal)), Value, Decimal));
    return *this;
}

TLinhaTXT& TLinhaTXT::VD(const QVariant& Value, int Decimal) {
    if (!Value.isValid() || Value.isNull()) {
        Delimitador();
        return *this;
    }
    // The value is read before D writes the delimiter, so a raise adds nothing of this field to
    // the line.
    return D(ValorDeVariante(Value, true), Decimal, false);
}

TLinhaTXT& TLinhaTXT::VL(const QVariant& Value, int Size, int Decimal, QChar Caracter,
                         const QString& Mascara) {
    if (!Value.isValid() || Value.isNull()) {
        Delimitador();
        return *this;
    }
    // Unlike VD, a text raises here even when it holds a number.
    return L(ValorDeVariante(Value, false), Size, Decimal, false, Caracter, Mascara);
}

TLinhaTXT& TLinhaTXT::Bruto(QStringView Texto) {
    txt_.FBytes.Recua(Codifica(txt_.FBytes.Abre(Texto.size()), Texto));
    return *this;
}

QString TLinhaTXT::Texto() const {
    const TVizeTXTClass& t = txt_;
    // The raw array only borrows the buffer's bytes, which is enough because they are decoded
    // before anything can move them.
    return br::DecodificarWindows1252(
        QByteArray::fromRawData(t.FBytes.Dados() + t.FInicioLinha, t.FBytes.Tamanho() - t.FInicioLinha));
}

void TLinhaTXT::Troca(QStringView Texto) {
    // Cuts back to the line's start only, keeping the finished lines before it. The new text must
    // bring its own opening delimiter.
    txt_.FBytes.Trunca(txt_.FInicioLinha);
    Bruto(Texto);
}

// --- the writer ---

TLinhaTXT& TVizeTXTClass::Linha() {
    DescartaLinha();
    // Encoded before FInicioLinha is set, so lines put in by hand come out ahead of the new line
    // and not as part of it.
    if (!Conteudo.isEmpty() && Transmite()) CodificaConteudo();
    // the copy kept shares the delimiter's text, so a changed delimiter has other text
    if (Delimitador.constData() != FDelimitadorLido.constData() ||
        Delimitador.size() != FDelimitadorLido.size()) {
        // Holding this copy keeps the old text alive, so its address cannot be reused by a
        // different delimiter and the comparison by pointer holds.
        FDelimitadorLido = Delimitador;
        FDelimitadorBytes = br::CodificarWindows1252(Delimitador);
    }
    FInicioLinha = FBytes.Tamanho();
    FLinhaAberta = true;
    return FLinha;
}

void TVizeTXTClass::DescartaLinha() {
    if (FLinhaAberta) FBytes.Trunca(FInicioLinha);
    FLinhaAberta = false;
}

int TVizeTXTClass::FechaLinha(bool AddDelimiter) {
    FLinhaAberta = false;
    qsizetype ini = FInicioLinha, fim = FBytes.Tamanho();
    char* dados = FBytes.Dados();
    if (TrimString) {
        // the bytes up to 32 are exactly the characters up to 32
        while (ini < fim && static_cast<unsigned char>(dados[ini]) <= 32)
            ++ini;
        while (fim > ini && static_cast<unsigned char>(dados[fim - 1]) <= 32)
            --fim;
        // Closes the gap left by leading blanks so the line still starts at FInicioLinha. With the
        // start at 100 and "  |A| ", ini is 102 and fim 105; three bytes move to 100 and fim
        // becomes 103.
        if (ini > FInicioLinha) std::copy(dados + ini, dados + fim, dados + FInicioLinha);
        fim -= ini - FInicioLinha;
        FBytes.Trunca(fim);
    }
    // Checked before the closing delimiter is added, or an empty line would never be found empty.
    if (fim == FInicioLinha) return -1;
    if (AddDelimiter)
        std::copy_n(FDelimitadorBytes.constData(), FDelimitadorBytes.size(),
                    FBytes.Abre(FDelimitadorBytes.size()));
    if (!Transmite()) {
        // kept as text: the bytes were only the line's
        Conteudo.append(FLinha.Texto());
        FBytes.Trunca(FInicioLinha);
        // Taken before WriteBuffer, which empties Conteudo: with a buffer size of 3 the third line
        // returns 2 and the next one 0.
        const int indice = static_cast<int>(Conteudo.size()) - 1;
        if (FLinhasBuffer > 0 && Conteudo.size() >= FLinhasBuffer) WriteBuffer();
        return indice;
    }
    char* d = FBytes.Abre(2);
    d[0] = '\r';
    d[1] = '\n';
    // Here the buffer size only selects this mode; the write is triggered by kBytesPendentes. The
    // index is read first because WriteBuffer resets the count to 0.
    const int indice = FLinhasPendentes++;
    if (FBytes.Tamanho() >= kBytesPendentes) WriteBuffer();
    return indice;
}

// No line may be open, since the bytes go to the end of the buffer; both callers run DescartaLinha
// first. These lines do not count in the indices FechaLinha returns.
void TVizeTXTClass::CodificaConteudo() {
    for (const QString& l : std::as_const(Conteudo)) {
        char* d = Codifica(FBytes.Abre(l.size() + 2), l);
        *d++ = '\r';
        *d++ = '\n';
        FBytes.Recua(d);
    }
    Conteudo.clear();
}

void TVizeTXTClass::SetSaida(std::shared_ptr<TSaidaTXT> Saida) {
    // Lines waiting in Conteudo are kept and go to the new output; call WriteBuffer first to send
    // pending bytes to the old one.
    FSaida = std::move(Saida);
    FBytes.Trunca(0);
    FLinhaAberta = false;
    FLinhasPendentes = 0;
}

void TVizeTXTClass::Check(bool Condicao, const QString& Msg) {
    if (!Condicao) NotifyError(Msg);
}

void TVizeTXTClass::Check(bool Condicao, const QString& Msg, std::initializer_list<QStringView> Fmt) {
    if (Condicao) return;
    QStringList textos;
    for (const QStringView f : Fmt)
        textos << f.toString();
    NotifyError(FormataMensagem(Msg, textos));
}

// Without an OnError handler the message is dropped.
void TVizeTXTClass::NotifyError(const QString& Msg) {
    if (OnError) OnError(Msg);
}

void TVizeTXTClass::WriteBuffer() {
    // The name is required even when an output is set and the file is not opened here.
    if (FNomeArquivo.isEmpty()) throw EVizeTXTClassErro(QStringLiteral("\"NomeArquivo\" não especificado"));
    // A line not yet ended by FechaLinha is dropped, not written.
    DescartaLinha();
    if (Transmite()) {
        CodificaConteudo();
        if (FBytes.Tamanho() > 0) FSaida->Gravar(FBytes.Dados(), FBytes.Tamanho());
        FBytes.Trunca(0);
        FLinhasPendentes = 0;
        return;
    }
    qsizetype tamanho = 0;
    for (const QString& linha : std::as_const(Conteudo))
        tamanho += linha.size() + 2;
    QByteArray texto;
    texto.reserve(tamanho);
    for (const QString& linha : std::as_const(Conteudo)) {
        br::AcrescentaWindows1252(texto, linha);
        texto += "\r\n";
    }
    if (FSaida) {
        FSaida->Gravar(texto);
    } else {
        QFile f(FNomeArquivo);
        // An existing file is opened for reading and writing because WriteOnly alone would
        // truncate it; the seek then makes the write an append.
        const bool existe = f.exists();
        if (!f.open(existe ? QIODevice::ReadWrite : QIODevice::WriteOnly))
            FalhaArquivo(existe ? "abrir" : "criar", f);
        if (existe && !f.seek(f.size())) FalhaArquivo(QStringLiteral("posicionar"), f);
        if (f.write(texto) != texto.size() || !f.flush()) FalhaArquivo(QStringLiteral("gravar"), f);
        f.close();
        // Checked after close, since closing can fail too.
        if (f.error() != QFileDevice::NoError) FalhaArquivo(QStringLiteral("gravar"), f);
    }
    // With buffer size 0 the lines stay in Conteudo, so another call writes them all again.
    if (FLinhasBuffer > 0) Conteudo.clear();
}

void TVizeTXTClass::LoadFromFile() {
    if (FNomeArquivo.isEmpty())
        throw EVizeTXTClassErro(QStringLiteral("\"Nome do Arquivo\" não especificado"));
    QFile f(FNomeArquivo);
    if (!f.open(QIODevice::ReadOnly)) FalhaArquivo(QStringLiteral("abrir"), f);
    QString texto = br::DecodificarWindows1252(f.readAll());
    // CR LF goes first; otherwise the CR step would turn each pair into two line ends and add
    // blank lines.
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The final line end closes the last line and opens no new one: "a\r\nb\r\n" loads as two
    // lines. An empty file loads as no lines, where split would give one empty line.
    if (texto.endsWith(QLatin1Char('\n'))) texto.chop(1);
    Conteudo = texto.isEmpty() ? QStringList() : texto.split(QLatin1Char('\n'));
}

// The output, buffer size and file name stay set; only the lines and the file under that name go.
void TVizeTXTClass::Reset() {
    Conteudo.clear();
    FBytes.Trunca(0);
    FLinhaAberta = false;
    FLinhasPendentes = 0;
    if (FNomeArquivo.isEmpty()) return;
    QFile f(FNomeArquivo);
    // A file left behind would have the next batches appended to it.
    if (f.exists() && !f.remove()) FalhaArquivo(QStringLiteral("apagar"), f);
}

} // namespace qelt::sped
