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
[[noreturn]] void FalhaArquivo(const QString& acao, const QFile& f) {
    throw EVizeTXTClassErro(
        QStringLiteral("Não foi possível %1 o arquivo \"%2\": %3").arg(acao, f.fileName(), f.errorString()));
}
} // namespace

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
    gravados_ += tamanho;
#ifdef Q_OS_LINUX
    // The file is synced to disk before it takes the final name; sending each few
    // megabytes on their way now lets the disk work while the next lines are built, and
    // the final sync waits only for the tail.
    constexpr qint64 kDespacho = 4 * 1024 * 1024;
    if (gravados_ - despachados_ >= kDespacho && arquivo_.Dispositivo().flush()) {
        ::sync_file_range(arquivo_.Dispositivo().handle(), despachados_, gravados_ - despachados_,
                          SYNC_FILE_RANGE_WRITE);
        despachados_ = gravados_;
    }
#endif
}

void TSaidaTXT::Concluir() {
    try {
        arquivo_.Concluir();
    } catch (const os::EGravacaoArquivo& e) {
        std::throw_with_nested(EVizeTXTClassErro({}, {}, e));
    }
}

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

QStringView AparaTXT(QStringView s) {
    qsizetype ini = 0, fim = s.size();
    while (ini < fim && s[ini].unicode() <= 32)
        ++ini;
    while (fim > ini && s[fim - 1].unicode() <= 32)
        --fim;
    return s.mid(ini, fim - ini);
}

QString TVizeTXTClass::Apara(const QString& s) const {
    const QStringView v = AparaTXT(s);
    return v.size() == s.size() ? s : v.toString();
}

namespace {
// Pending bytes written to the output at about this size: few writes, little memory.
constexpr qsizetype kBytesPendentes = 256 * 1024;

// Appends the line in Windows-1252: ASCII and U+00A0 to U+00FF as their own byte, anything
// else through the codec one character at a time.
// Writes at d, which has room for linha.size() bytes (never more bytes than characters);
// returns the end of what it wrote.
char* CodificaWindows1252(char* d, QStringView linha) {
    const qsizetype n = linha.size();
    const char16_t* u = linha.utf16();
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = u[i];
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            *d++ = static_cast<char>(c);
            ++i;
            continue;
        }
        const qsizetype tamanho =
            QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(u[i + 1]) ? 2 : 1;
        QByteArray um;
        br::AcrescentaWindows1252(um, linha.mid(i, tamanho));
        *d++ = um.isEmpty() ? '?' : um[0];
        i += tamanho;
    }
    return d;
}
} // namespace

void TVizeTXTClass::SetSaida(std::shared_ptr<TSaidaTXT> Saida) {
    FSaida = std::move(Saida);
    FPendente.truncate(0);
    FLinhasPendentes = 0;
}

void TVizeTXTClass::AcrescentaPendente(QStringView linha, bool delimitador) {
    if (FPendente.capacity() < kBytesPendentes + 4096) FPendente.reserve(kBytesPendentes + 4096);
    const qsizetype base = FPendente.size();
    FPendente.resize(base + linha.size() + (delimitador ? Delimitador.size() : 0) + 2);
    char* d = CodificaWindows1252(FPendente.data() + base, linha);
    if (delimitador) d = CodificaWindows1252(d, Delimitador);
    *d++ = '\r';
    *d++ = '\n';
    FPendente.truncate(d - FPendente.constData());
    ++FLinhasPendentes;
}

int TVizeTXTClass::AddLinha(QStringView ALinha, bool AddDelimiter) {
    if (!Transmite()) return Add(ALinha.toString(), AddDelimiter);
    const QStringView linha = TrimString ? AparaTXT(ALinha) : ALinha;
    if (linha.isEmpty()) return -1;
    // lines put in Conteudo by hand go first, in their order
    if (!Conteudo.isEmpty()) {
        for (const QString& l : std::as_const(Conteudo))
            AcrescentaPendente(l, false);
        Conteudo.clear();
    }
    AcrescentaPendente(linha, AddDelimiter);
    const int indice = FLinhasPendentes - 1;
    if (FPendente.size() >= kBytesPendentes) WriteBuffer();
    return indice;
}

int TVizeTXTClass::Add(QString AString, bool AddDelimiter) {
    if (Transmite()) return AddLinha(AString, AddDelimiter);
    QString linha = TrimString ? Apara(AString) : std::move(AString);
    AString = QString(); // the trimmed text may share it: let the line grow in place
    if (linha.isEmpty()) return -1;
    if (AddDelimiter) linha += Delimitador;
    Conteudo.append(std::move(linha));
    const int indice = static_cast<int>(Conteudo.size()) - 1;
    if (FLinhasBuffer > 0 && Conteudo.size() >= FLinhasBuffer) WriteBuffer();
    return indice;
}

void TVizeTXTClass::Check(bool Condicao, const QString& Msg) {
    if (!Condicao) NotifyError(Msg);
}

void TVizeTXTClass::Check(bool Condicao, const QString& Msg, std::initializer_list<QString> Fmt) {
    if (!Condicao) NotifyError(FormataMensagem(Msg, QStringList(Fmt)));
}

void TVizeTXTClass::NotifyError(const QString& Msg) {
    if (OnError) OnError(Msg);
}

namespace {
// Room for `mais` more characters at the end of either kind of line, returned to be written.
char16_t* AbreEspaco(QString& linha, qsizetype mais) {
    const qsizetype antes = linha.size();
    const qsizetype novo = antes + mais;
    if (novo > linha.capacity()) linha.reserve(std::max(novo, 2 * linha.capacity()));
    linha.resize(novo);
    return reinterpret_cast<char16_t*>(linha.data()) + antes;
}
char16_t* AbreEspaco(TBufferLinha& linha, qsizetype mais) {
    return linha.Abre(mais);
}
// The decimal digits of a whole number, as QString::number writes them.
QStringView DigitosInteiro(qint64 valor, char16_t (&buffer)[24]) {
    char16_t* fim = buffer + 24;
    char16_t* p = fim;
    const bool negativo = valor < 0;
    quint64 n = negativo ? 0 - static_cast<quint64>(valor) : static_cast<quint64>(valor);
    do {
        *--p = static_cast<char16_t>(u'0' + n % 10);
        n /= 10;
    } while (n);
    if (negativo) *--p = u'-';
    return QStringView(p, fim - p);
}
} // namespace

namespace {
// Short copies (the fields are a few characters) without a library call each.
inline char16_t* CopiaCurta(char16_t* d, const char16_t* o, qsizetype n) {
    if (n > 32) return std::copy_n(o, n, d);
    for (qsizetype i = 0; i < n; ++i)
        d[i] = o[i];
    return d + n;
}
} // namespace

template <class Buffer>
void TVizeTXTClass::AcrescentaCampo(Buffer& Linha, QStringView Value, int Size, bool Nulo,
                                    QChar Caracter) const {
    const QStringView delimitador(Delimitador);
    if (Nulo && Value.isEmpty()) {
        CopiaCurta(AbreEspaco(Linha, delimitador.size()), delimitador.utf16(), delimitador.size());
        return;
    }
    if (FReplaceDelimitador && !Delimitador.isEmpty() && Value.contains(Delimitador)) {
        QString semDelimitador = Value.toString();
        semDelimitador.remove(Delimitador);
        AcrescentaCampo(Linha, semDelimitador, Size, false, Caracter);
        return;
    }
    if (TrimString) Value = AparaTXT(Value);
    if (Size > 0 && Value.size() > Size) Value = Value.left(Size);
    // the delimiter, the fill and the value written in place: one size check per field
    const qsizetype enche = std::max<qsizetype>(0, Size - Value.size());
    char16_t* d = AbreEspaco(Linha, delimitador.size() + enche + Value.size());
    d = CopiaCurta(d, delimitador.utf16(), delimitador.size());
    d = std::fill_n(d, enche, Caracter.unicode());
    CopiaCurta(d, Value.utf16(), Value.size());
}

void TVizeTXTClass::AcrescentaLFill(QString& Linha, QStringView Value, int Size, bool Nulo,
                                    QChar Caracter) const {
    AcrescentaCampo(Linha, Value, Size, Nulo, Caracter);
}

void TVizeTXTClass::AcrescentaLFill(TBufferLinha& Linha, QStringView Value, int Size, bool Nulo,
                                    QChar Caracter) const {
    AcrescentaCampo(Linha, Value, Size, Nulo, Caracter);
}

void TVizeTXTClass::AcrescentaLFill(QString& Linha, qint64 Value, int Size, bool Nulo, QChar Caracter) const {
    char16_t digitos[24];
    AcrescentaCampo(Linha, Nulo && Value == 0 ? QStringView() : DigitosInteiro(Value, digitos), Size, Nulo,
                    Caracter);
}

void TVizeTXTClass::AcrescentaLFill(TBufferLinha& Linha, qint64 Value, int Size, bool Nulo,
                                    QChar Caracter) const {
    char16_t digitos[24];
    AcrescentaCampo(Linha, Nulo && Value == 0 ? QStringView() : DigitosInteiro(Value, digitos), Size, Nulo,
                    Caracter);
}

void TVizeTXTClass::AcrescentaLFill(QString& Linha, const QDate& Value, const QString& Mask,
                                    bool Nulo) const {
    Linha += Delimitador;
    if (Nulo && Value.isNull()) return;
    // The date 0 of the original calendar is 30 December 1899.
    Linha += FormatarData(Value.isNull() ? QDate(1899, 12, 30) : Value, Mask);
}

void TVizeTXTClass::AcrescentaLFill(TBufferLinha& Linha, const QDate& Value, const QString& Mask,
                                    bool Nulo) const {
    QString campo;
    AcrescentaLFill(campo, Value, Mask, Nulo);
    Linha.Acrescenta(campo);
}

QString TVizeTXTClass::LFill(QString Value, int Size, bool Nulo, QChar Caracter) const {
    QString linha;
    AcrescentaLFill(linha, QStringView(Value), Size, Nulo, Caracter);
    return linha;
}

QString TVizeTXTClass::LFill(qint64 Value, int Size, bool Nulo, QChar Caracter) const {
    if (Nulo && Value == 0) return Delimitador;
    return LFill(QString::number(Value), Size, false, Caracter);
}

QString TVizeTXTClass::LFill(double Value, int Size, int Decimal, bool Nulo, QChar Caracter,
                             const QString& Mascara) const {
    const QString mascara = Mascara.isEmpty() ? CurMascara : Mascara;
    if (Nulo && Value == 0) return Delimitador;
    if (!mascara.isEmpty() && mascara != QLatin1String("#"))
        return Delimitador + FormatarMascara(ParaQuatroDecimais(Value), mascara);
    // Implied decimals: the digits with the separator removed.
    QString digitos = FormatarDecimal(Value, Decimal);
    if (Decimal > 0) digitos.remove(digitos.size() - Decimal - 1, 1);
    if (Nulo) return LFill(digitos.toLongLong(), Size, true, Caracter);
    return LFill(digitos, Size, false, Caracter);
}

QString TVizeTXTClass::LFill(const QDate& Value, const QString& Mask, bool Nulo) const {
    QString linha;
    AcrescentaLFill(linha, Value, Mask, Nulo);
    return linha;
}

QString TVizeTXTClass::RFill(QString Value, int Size, QChar Caracter) const {
    if (TrimString) Value = Apara(Value);
    if (Size > 0 && Value.size() > Size)
        Value.truncate(Size);
    else if (Size > Value.size())
        Value.append(QString(Size - Value.size(), Caracter));
    if (Caracter == u'?') Value.replace(QLatin1Char(' '), QLatin1Char('?'));
    return Delimitador + Value;
}

QString TVizeTXTClass::DFill(double Value, int Decimal, bool Nulo) const {
    if (Nulo && Value == 0) return Delimitador;
    return Delimitador + FormatarDecimal(Value, Decimal);
}

namespace {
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

QString TVizeTXTClass::VDFill(const QVariant& Value, int Decimal) const {
    if (!Value.isValid() || Value.isNull()) return Delimitador;
    double valor = 0;
    if (!Numerico(Value, &valor)) {
        bool ok = false;
        valor = Value.toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok) throw EVizeTXTClassErro(QStringLiteral("Parâmetro \"Value\" não possui um valor numérico."));
    }
    return DFill(valor, Decimal, false);
}

QString TVizeTXTClass::VLFill(const QVariant& Value, int Size, int Decimal, QChar Caracter,
                              const QString& Mascara) const {
    if (!Value.isValid() || Value.isNull()) return Delimitador;
    double valor = 0;
    if (!Numerico(Value, &valor))
        throw EVizeTXTClassErro(QStringLiteral("Parâmetro \"Value\" não possui um valor numérico."));
    return LFill(valor, Size, Decimal, false, Caracter, Mascara);
}

void TVizeTXTClass::WriteBuffer() {
    if (FNomeArquivo.isEmpty()) throw EVizeTXTClassErro(QStringLiteral("\"NomeArquivo\" não especificado"));
    if (Transmite()) {
        for (const QString& l : std::as_const(Conteudo))
            AcrescentaPendente(l, false);
        Conteudo.clear();
        if (!FPendente.isEmpty()) FSaida->Gravar(FPendente.constData(), FPendente.size());
        FPendente.truncate(0);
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
        const bool existe = f.exists();
        if (!f.open(existe ? QIODevice::ReadWrite : QIODevice::WriteOnly))
            FalhaArquivo(existe ? "abrir" : "criar", f);
        if (existe && !f.seek(f.size())) FalhaArquivo(QStringLiteral("posicionar"), f);
        if (f.write(texto) != texto.size() || !f.flush()) FalhaArquivo(QStringLiteral("gravar"), f);
        f.close();
        if (f.error() != QFileDevice::NoError) FalhaArquivo(QStringLiteral("gravar"), f);
    }
    if (FLinhasBuffer > 0) Conteudo.clear();
}

void TVizeTXTClass::LoadFromFile() {
    if (FNomeArquivo.isEmpty())
        throw EVizeTXTClassErro(QStringLiteral("\"Nome do Arquivo\" não especificado"));
    QFile f(FNomeArquivo);
    if (!f.open(QIODevice::ReadOnly)) FalhaArquivo(QStringLiteral("abrir"), f);
    QString texto = br::DecodificarWindows1252(f.readAll());
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (texto.endsWith(QLatin1Char('\n'))) texto.chop(1);
    Conteudo = texto.isEmpty() ? QStringList() : texto.split(QLatin1Char('\n'));
}

void TVizeTXTClass::Reset() {
    Conteudo.clear();
    FPendente.truncate(0);
    FLinhasPendentes = 0;
    if (FNomeArquivo.isEmpty()) return;
    QFile f(FNomeArquivo);
    // A file left behind would have the next batches appended to it.
    if (f.exists() && !f.remove()) FalhaArquivo(QStringLiteral("apagar"), f);
}

} // namespace qelt::sped
