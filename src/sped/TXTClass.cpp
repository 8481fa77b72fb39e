#include "sped/TXTClass.h"

#include "sped/Formatos.h"
#include "sped/Windows1252.h"

#include <QFile>
#include <algorithm>

namespace qelt::sped {

namespace {
[[noreturn]] void FalhaArquivo(const QString& acao, const QFile& f) {
    throw EVizeTXTClassErro(
        QStringLiteral("Não foi possível %1 o arquivo \"%2\": %3").arg(acao, f.fileName(), f.errorString()));
}
} // namespace

TSaidaTXT::TSaidaTXT(const QString& nome) : arquivo_(nome) {
    arquivo_.setDirectWriteFallback(false);
    if (!arquivo_.open(QIODevice::WriteOnly))
        throw EVizeTXTClassErro(QStringLiteral("Não foi possível criar o arquivo \"%1\": %2")
                                    .arg(nome, arquivo_.errorString()));
}

void TSaidaTXT::Gravar(const QByteArray& bytes) {
    if (arquivo_.write(bytes) != bytes.size())
        throw EVizeTXTClassErro(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                                    .arg(arquivo_.fileName(), arquivo_.errorString()));
}

void TSaidaTXT::Concluir() {
    if (!arquivo_.commit())
        throw EVizeTXTClassErro(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                                    .arg(arquivo_.fileName(), arquivo_.errorString()));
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

namespace {
// Characters up to code 32 count as blanks, as in the files' original trimming.
QStringView AparaTXT(QStringView s) {
    qsizetype ini = 0, fim = s.size();
    while (ini < fim && s[ini].unicode() <= 32)
        ++ini;
    while (fim > ini && s[fim - 1].unicode() <= 32)
        --fim;
    return s.mid(ini, fim - ini);
}
} // namespace

QString TVizeTXTClass::Apara(const QString& s) const {
    const QStringView v = AparaTXT(s);
    return v.size() == s.size() ? s : v.toString();
}

int TVizeTXTClass::Add(QString AString, bool AddDelimiter) {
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

void TVizeTXTClass::AcrescentaLFill(QString& Linha, QStringView Value, int Size, bool Nulo, QChar Caracter) const {
    if (Nulo && Value.isEmpty()) {
        Linha += Delimitador;
        return;
    }
    QString semDelimitador;
    if (FReplaceDelimitador && !Delimitador.isEmpty() && Value.contains(Delimitador)) {
        semDelimitador = Value.toString();
        semDelimitador.remove(Delimitador);
        Value = semDelimitador;
    }
    if (TrimString) Value = AparaTXT(Value);
    if (Size > 0 && Value.size() > Size) Value = Value.left(Size);
    // the delimiter, the fill and the value written in place: one size check per field
    const qsizetype enche = std::max<qsizetype>(0, Size - Value.size());
    const qsizetype antes = Linha.size();
    const qsizetype novo = antes + Delimitador.size() + enche + Value.size();
    if (novo > Linha.capacity()) Linha.reserve(std::max(novo, 2 * Linha.capacity()));
    Linha.resize(novo);
    QChar* d = Linha.data() + antes;
    d = std::copy_n(Delimitador.constData(), Delimitador.size(), d);
    d = std::fill_n(d, enche, Caracter);
    std::copy_n(Value.data(), Value.size(), d);
}

void TVizeTXTClass::AcrescentaLFill(QString& Linha, qint64 Value, int Size, bool Nulo, QChar Caracter) const {
    if (Nulo && Value == 0) {
        Linha += Delimitador;
        return;
    }
    AcrescentaLFill(Linha, QStringView(QString::number(Value)), Size, false, Caracter);
}

void TVizeTXTClass::AcrescentaLFill(QString& Linha, const QDate& Value, const QString& Mask, bool Nulo) const {
    Linha += Delimitador;
    if (Nulo && Value.isNull()) return;
    // The date 0 of the original calendar is 30 December 1899.
    Linha += FormatarData(Value.isNull() ? QDate(1899, 12, 30) : Value, Mask);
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
        if (!ok)
            throw EVizeTXTClassErro(
                QStringLiteral("\"%1\" não é um valor numérico válido.").arg(Value.toString()));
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
    QString texto = DeWindows1252(f.readAll());
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (texto.endsWith(QLatin1Char('\n'))) texto.chop(1);
    Conteudo = texto.isEmpty() ? QStringList() : texto.split(QLatin1Char('\n'));
}

void TVizeTXTClass::Reset() {
    Conteudo.clear();
    if (FNomeArquivo.isEmpty()) return;
    QFile f(FNomeArquivo);
    // A file left behind would have the next batches appended to it.
    if (f.exists() && !f.remove()) FalhaArquivo(QStringLiteral("apagar"), f);
}

} // namespace qelt::sped
