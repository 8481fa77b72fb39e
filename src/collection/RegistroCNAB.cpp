#include "collection/RegistroCNAB.h"

#include "collection/BoletoTipos.h"
#include "collection/BoletoUtil.h"
#include "platform/brasil/Arredondamento.h"
#include "platform/brasil/Texto.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <utility>

namespace qelt::collection {

namespace {

bool Variavel(TFormatoCampo formato) {
    return formato != TFormatoCampo::B && formato != TFormatoCampo::K;
}

// Fills and value are written into the record's own text: no string per field. The value is
// its parts one after the other. The model has blanks in every field that takes a value, so
// only zeros are filled.
void EscreverCampo(char16_t* p, const QStringView* partes, int quantas, const TCampoCNAB& campo) {
    const int largura = campo.Largura();
    qsizetype total = 0;
    for (int i = 0; i < quantas; ++i)
        total += partes[i].size();
    const int usado = int(qMin<qsizetype>(total, largura));
    const int falta = largura - usado;
    auto copiar = [partes, quantas, usado](char16_t* destino) {
        int resta = usado;
        for (int i = 0; i < quantas && resta > 0; ++i) {
            const int n = int(qMin<qsizetype>(partes[i].size(), resta));
            destino = std::copy_n(partes[i].utf16(), n, destino);
            resta -= n;
        }
    };
    switch (campo.formato) {
    case TFormatoCampo::N:
        std::fill_n(p, falta, u'0');
        copiar(p + falta);
        break;
    case TFormatoCampo::D:
        copiar(p + falta);
        break;
    case TFormatoCampo::E:
        copiar(p);
        std::fill_n(p + usado, falta, u'0');
        break;
    default:
        copiar(p);
        break;
    }
}

bool ComAcento(const QStringView* partes, int quantas) {
    for (int i = 0; i < quantas; ++i)
        if (br::TemAcento(partes[i])) return true;
    return false;
}

} // namespace

bool TDescricaoRegistro::LarguraDeclarada(int largura) {
    return largura == 240 || largura == 400 || largura == 444 || largura == 710 || largura == 39;
}

TDescricaoRegistro::TDescricaoRegistro(QString nome, int largura, std::vector<TCampoCNAB> campos)
    : fNome(std::move(nome)), fLargura(largura), fCampos(std::move(campos)) {
    auto erro = [this](const QString& texto) {
        return EVizeBoleto(QStringLiteral("Registro %1: %2").arg(fNome, texto));
    };
    if (!LarguraDeclarada(largura)) throw erro(QStringLiteral("largura %1 não prevista").arg(largura));
    int esperado = 1;
    for (const TCampoCNAB& campo : fCampos) {
        if (campo.de != esperado || campo.ate < campo.de)
            throw erro(QStringLiteral("campo %1-%2 fora de ordem (esperada a posição %3)")
                           .arg(campo.de)
                           .arg(campo.ate)
                           .arg(esperado));
        if (campo.formato == TFormatoCampo::K &&
            (!campo.constante || int(qstrlen(campo.constante)) != campo.Largura()))
            throw erro(QStringLiteral("constante da posição %1 sem a largura do campo").arg(campo.de));
        if (Variavel(campo.formato)) fVariaveis.push_back(campo);
        esperado = campo.ate + 1;
    }
    if (esperado != largura + 1)
        throw erro(
            QStringLiteral("termina na posição %1, largura declarada %2").arg(esperado - 1).arg(largura));
    fModelo = QString(largura, u' ');
    for (const TCampoCNAB& campo : fCampos)
        if (campo.formato == TFormatoCampo::K)
            for (int i = 0; i < campo.Largura(); ++i)
                fModelo[campo.de - 1 + i] = QChar(uchar(campo.constante[i]));
    for (const QChar c : std::as_const(fModelo))
        if (c.unicode() < 0x20 || c.unicode() >= 0x80) fModeloAscii = false;
    // The bytes have zeros where a value is zero-filled: a number writes only its digits.
    fModeloBytes = fModelo.toLatin1();
    for (const TCampoCNAB& campo : fCampos)
        if (campo.formato == TFormatoCampo::N || campo.formato == TFormatoCampo::E)
            std::memset(fModeloBytes.data() + campo.de - 1, '0', std::size_t(campo.Largura()));
}

TRegistroCNAB::TRegistroCNAB(const TDescricaoRegistro& descricao)
    : fDescricao(descricao), fProximo(descricao.Variaveis().data()),
      fFim(descricao.Variaveis().data() + descricao.Variaveis().size()), fTexto(!descricao.ModeloAscii()) {
    if (fTexto)
        std::copy_n(descricao.Modelo().utf16(), descricao.Largura(), fDados);
    else
        std::memcpy(fBytes, descricao.ModeloBytes(), std::size_t(descricao.Largura()));
}

TRegistroCNAB::TRegistroCNAB(TModeloRegistro& modelo, const TChaveModelo& chave)
    : fDescricao(modelo.Descricao()), fProximo(fDescricao.Variaveis().data()),
      fFim(fDescricao.Variaveis().data() + fDescricao.Variaveis().size()), fTexto(!fDescricao.ModeloAscii()) {
    if (fTexto) {
        std::copy_n(fDescricao.Modelo().utf16(), fDescricao.Largura(), fDados);
        return;
    }
    if (modelo.fPronto && modelo.fChave == chave) {
        std::memcpy(fBytes, modelo.fBytes, std::size_t(fDescricao.Largura()));
        fDoModelo = true;
        return;
    }
    std::memcpy(fBytes, fDescricao.ModeloBytes(), std::size_t(fDescricao.Largura()));
    if (!chave.Valida()) return;
    modelo.fPronto = false;
    modelo.fChave = chave;
    fModelo = &modelo;
}

TRegistroCNAB::TRegistroCNAB(TRegistroCNAB&& outro) noexcept
    : fDescricao(outro.fDescricao), fProximo(outro.fProximo), fFim(outro.fFim), fTexto(outro.fTexto),
      fDoModelo(outro.fDoModelo),
      fModelo(std::exchange(outro.fModelo, nullptr)), fFixos{outro.fFixos[0], outro.fFixos[1]} {
    if (fTexto)
        std::copy_n(outro.fDados, fDescricao.Largura(), fDados);
    else
        std::memcpy(fBytes, outro.fBytes, std::size_t(fDescricao.Largura()));
}

void TRegistroCNAB::ValorAMais() const {
    throw EVizeBoleto(QStringLiteral("Registro %1: valor a mais").arg(fDescricao.Nome()));
}

void TRegistroCNAB::PassarATexto() {
    std::copy_n(reinterpret_cast<const unsigned char*>(fBytes), fDescricao.Largura(), fDados);
    fTexto = true;
}

void TRegistroCNAB::EscreverTexto(const TCampoCNAB& campo, const QStringView* partes, int quantas) {
    char16_t* const p = fDados + campo.de - 1;
    if (!fTexto) {
        // The field's bytes may be half written: blank again, as the model has it.
        PassarATexto();
        std::fill_n(p, campo.Largura(), u' ');
    }
    // The banks' manuals ask for plain letters in a remittance: names, addresses and messages
    // lose their accents here, whichever bank writes them.
    if (ComAcento(partes, quantas)) {
        QString junto;
        for (int i = 0; i < quantas; ++i)
            junto += partes[i];
        const QString semAcentos = br::RemoverAcentos(junto);
        const QStringView vista(semAcentos);
        EscreverCampo(p, &vista, 1, campo);
        return;
    }
    EscreverCampo(p, partes, quantas, campo);
}

void TRegistroCNAB::EscreverLatin1(const TCampoCNAB& campo, QLatin1StringView valor) {
    const QString texto = valor.toString();
    const QStringView vista(texto);
    EscreverTexto(campo, &vista, 1);
}

namespace {

// Day, month and year of a Julian day in the Gregorian calendar (years from 1 on, where it
// agrees with QDate), by integer arithmetic: no calendar object per date.
void DiaMesAno(qint64 juliano, int& dia, int& mes, int& ano) {
    const qint64 z = juliano - 2440588 + 719468; // days since 0000-03-01
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 doe = z - era * 146097;
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    dia = int(doy - (153 * mp + 2) / 5 + 1);
    mes = int(mp < 10 ? mp + 3 : mp - 9);
    ano = int(yoe + era * 400 + (mes <= 2));
}

void EscreverDoisDigitos(char* p, int v) {
    p[0] = char('0' + v / 10);
    p[1] = char('0' + v % 10);
}

} // namespace

namespace CampoBytes {

namespace {

// "00" to "99" one after the other: an amount's digits two at a time.
constexpr auto kParesDigitos = [] {
    std::array<char, 200> pares{};
    for (int i = 0; i < 100; ++i) {
        pares[std::size_t(2 * i)] = char('0' + i / 10);
        pares[std::size_t(2 * i + 1)] = char('0' + i % 10);
    }
    return pares;
}();
constexpr const char* kPares = kParesDigitos.data();

bool ZerosNoModelo(const TCampoCNAB& campo) {
    return campo.formato == TFormatoCampo::N || campo.formato == TFormatoCampo::E;
}

} // namespace

void Maiusculas(char* destino, const char* origem, qsizetype n) {
    for (qsizetype i = 0; i < n; ++i)
        destino[i] = char(origem[i] >= 'a' && origem[i] <= 'z' ? origem[i] - 32 : origem[i]);
}

TCampoCNAB Campo(const TDescricaoRegistro& descricao, const char* nome,
                 std::initializer_list<TFormatoCampo> formatos) {
    for (const TCampoCNAB& campo : descricao.Variaveis())
        if (campo.nome && std::strcmp(campo.nome, nome) == 0)
            return std::find(formatos.begin(), formatos.end(), campo.formato) != formatos.end()
                       ? campo
                       : TCampoCNAB{0, -1, TFormatoCampo::B};
    return {0, -1, TFormatoCampo::B};
}

template <bool kMaiusculas> bool Partes(char* registro, const TCampoCNAB& campo, const TPartes& valor) {
    // Each part straight into the field's bytes, from where the joined value starts.
    const int largura = campo.Largura();
    int usado = largura;
    if (campo.formato == TFormatoCampo::N || campo.formato == TFormatoCampo::D) {
        qsizetype total = 0;
        for (int i = 0; i < valor.quantas; ++i)
            total += valor.partes[i].size();
        usado = int(qMin<qsizetype>(total, largura));
    }
    char* p = registro + campo.de - 1 + (largura - usado);
    bool ascii = true;
    for (int i = 0; i < valor.quantas && usado > 0; ++i) {
        const QStringView parte = valor.partes[i];
        const int n = int(qMin<qsizetype>(parte.size(), usado));
        if (n == 1) {
            // a separator
            const char16_t c = parte.front().unicode();
            ascii = ascii && c >= 0x20 && c < 0x80;
            *p = char(kMaiusculas && c >= u'a' && c <= u'z' ? c - 32 : c);
        } else if (n) {
            ascii = CopiarAscii<kMaiusculas>(p, parte.utf16(), n) && ascii;
        }
        p += n;
        usado -= n;
    }
    return ascii;
}
template bool Partes<false>(char*, const TCampoCNAB&, const TPartes&);
template bool Partes<true>(char*, const TCampoCNAB&, const TPartes&);

void Numero(char* registro, const TCampoCNAB& campo, qint64 numero) {
    // Written as N whatever the field: zeros first where the model has blanks.
    char* const p = registro + campo.de - 1;
    const int largura = campo.ate - campo.de + 1;
    if (!ZerosNoModelo(campo)) std::memset(p, '0', std::size_t(largura));
    // A number that fits its field: digits from the right, zeros before them.
    if (numero >= 0 && numero <= 0xffffffff) {
        quint32 resto = quint32(numero);
        for (int i = largura - 1; i >= 0 && resto; --i, resto /= 10)
            p[i] = char('0' + resto % 10);
        if (!resto) return; // the zeros before were the model's
    }
    // The decimal digits, as QString::number writes them, cut to the field.
    char digitos[24];
    int n = 0;
    const bool negativo = numero < 0;
    quint64 resto = negativo ? 0 - quint64(numero) : quint64(numero);
    do {
        digitos[std::size(digitos) - 1 - n++] = char('0' + resto % 10);
        resto /= 10;
    } while (resto);
    if (negativo) digitos[std::size(digitos) - 1 - n++] = '-';
    const int usado = qMin(n, largura);
    std::memcpy(p + largura - usado, digitos + std::size(digitos) - n, std::size_t(usado));
}

bool ValorGeral(char* registro, const TCampoCNAB& campo, const TValorCNAB& valor) {
    // The whole amount's digits straight into a field of its width: nearly every amount.
    if (valor.tamanho == campo.Largura() && valor.decimais >= 0 && valor.decimais <= 6) {
        static constexpr double kPotencias[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
        const bool zeros = ZerosNoModelo(campo);
        if (valor.valor == 0 && zeros) return true; // the model's zeros
        const qint64 inteiro =
            valor.valor == 0 ? 0 : br::InteiroMeioPar(valor.valor * kPotencias[valor.decimais]);
        if (inteiro >= 0) {
            char* const p = registro + campo.de - 1;
            if (!zeros) std::memset(p, '0', std::size_t(valor.tamanho));
            quint64 resto = quint64(inteiro);
            int i = valor.tamanho - 1;
            for (; i >= 0 && resto > 0xffffffff; --i, resto /= 10)
                p[i] = char('0' + resto % 10);
            if (resto <= 0xffffffff) {
                // The last digits of nearly every amount in 32 bits.
                quint32 curto = quint32(resto);
                for (; i >= 1 && curto >= 100; i -= 2, curto /= 100)
                    std::memcpy(p + i - 1, kPares + 2 * (curto % 100), 2);
                for (; i >= 0 && curto; --i, curto /= 10)
                    p[i] = char('0' + curto % 10);
                if (!curto) return true;
            }
        }
    }
    const TTextoCurto texto = CampoValorCurto(valor.valor, valor.tamanho, valor.decimais);
    Limpar(registro, campo);
    return Texto(registro, campo, texto.Vista());
}

bool Data(char* registro, const TCampoCNAB& campo, const TDataCNAB& data) {
    const int tamanho = data.quatro ? 8 : 6;
    if (tamanho == campo.Largura()) {
        char* const p = registro + campo.de - 1;
        if (!data.data.isValid()) {
            if (!ZerosNoModelo(campo)) std::memcpy(p, "00000000", std::size_t(tamanho));
            return true;
        }
        int dia, mes, ano;
        DiaMesAno(data.data.toJulianDay(), dia, mes, ano);
        if (ano >= 1 && ano < 10000) {
            EscreverDoisDigitos(p, dia);
            EscreverDoisDigitos(p + 2, mes);
            if (data.quatro) {
                EscreverDoisDigitos(p + 4, ano / 100);
                EscreverDoisDigitos(p + 6, ano % 100);
            } else {
                EscreverDoisDigitos(p + 4, ano % 100);
            }
            return true;
        }
    }
    const TTextoCurto texto = FormatarDataCurta(data.data, data.quatro ? u"ddmmyyyy" : u"ddmmyy");
    Limpar(registro, campo);
    return Texto(registro, campo, texto.Vista());
}

void DigitosGeral(char* registro, const TCampoCNAB& campo, QStringView texto) {
    const char16_t* const v = texto.utf16();
    const qsizetype tamanho = texto.size();
    const qsizetype largura = campo.Largura();
    Limpar(registro, campo);
    // The digits beyond the field's width are cut anyway.
    char d[TDescricaoRegistro::kLarguraMaxima];
    qsizetype n = 0;
    for (qsizetype i = 0; i < tamanho && n < largura; ++i)
        if (unsigned(v[i] - u'0') <= 9) d[n++] = char(v[i]);
    Texto(registro, campo, d, n);
}

} // namespace CampoBytes

TRegistroCNAB& TRegistroCNAB::operator<<(const TPartes& valor) {
    const TCampoCNAB& campo = ProximoCampo();
    if (!fTexto && CampoBytes::Partes(fBytes, campo, valor)) return *this;
    EscreverTexto(campo, valor.partes.data(), valor.quantas);
    return *this;
}

TRegistroCNAB& TRegistroCNAB::operator<<(qint64 numero) {
    TCampoCNAB campo = ProximoCampo();
    if (!fTexto) {
        CampoBytes::Numero(fBytes, campo, numero);
        return *this;
    }
    campo.formato = TFormatoCampo::N;
    const QString texto = QString::number(numero);
    const QStringView vista(texto);
    EscreverTexto(campo, &vista, 1);
    return *this;
}

TRegistroCNAB& TRegistroCNAB::operator<<(const TValorCNAB& valor) {
    const TCampoCNAB& campo = ProximoCampo();
    if (!fTexto && CampoBytes::Valor(fBytes, campo, valor)) return *this;
    const TTextoCurto texto = CampoValorCurto(valor.valor, valor.tamanho, valor.decimais);
    const QStringView vista = texto.Vista();
    EscreverTexto(campo, &vista, 1);
    return *this;
}

TRegistroCNAB& TRegistroCNAB::operator<<(const TDataCNAB& data) {
    const TCampoCNAB& campo = ProximoCampo();
    if (!fTexto && CampoBytes::Data(fBytes, campo, data)) return *this;
    const TTextoCurto texto = FormatarDataCurta(data.data, data.quatro ? u"ddmmyyyy" : u"ddmmyy");
    const QStringView vista = texto.Vista();
    EscreverTexto(campo, &vista, 1);
    return *this;
}

TRegistroCNAB& TRegistroCNAB::operator<<(const TDigitosCNAB& digitos) {
    const TCampoCNAB& campo = ProximoCampo();
    if (!fTexto) {
        CampoBytes::Digitos(fBytes, campo, digitos.texto);
        return *this;
    }
    const QString texto = OnlyNumber(digitos.texto.toString()).left(campo.Largura());
    const QStringView vista(texto);
    EscreverTexto(campo, &vista, 1);
    return *this;
}

void TRegistroCNAB::ConferirCompleto() const {
    if (fProximo != fFim)
        throw EVizeBoleto(QStringLiteral("Registro %1: falta o valor da posição %2")
                              .arg(fDescricao.Nome())
                              .arg(fProximo->de));
    if (!fModelo) return;
    TModeloRegistro& modelo = *std::exchange(fModelo, nullptr);
    if (fTexto) return; // a fixed value outside plain ASCII: every record is written whole
    // The fixed values stay; the others go back to the description's fills.
    std::memcpy(modelo.fBytes, fBytes, std::size_t(fDescricao.Largura()));
    const std::vector<TCampoCNAB>& variaveis = fDescricao.Variaveis();
    for (std::size_t i = 0; i < variaveis.size(); ++i) {
        if (i < 128 && fFixos[i / 64] & (quint64(1) << (i % 64))) continue;
        const TCampoCNAB& campo = variaveis[i];
        std::memcpy(modelo.fBytes + campo.de - 1, fDescricao.ModeloBytes() + campo.de - 1,
                    std::size_t(campo.Largura()));
    }
    modelo.fPronto = true;
}

const char* TRegistroCNAB::Bytes() const {
    ConferirCompleto();
    return fTexto ? nullptr : fBytes;
}

QStringView TRegistroCNAB::Vista() const {
    ConferirCompleto();
    if (!fTexto) std::copy_n(reinterpret_cast<const unsigned char*>(fBytes), fDescricao.Largura(), fDados);
    return QStringView(fDados, fDescricao.Largura());
}

QString TRegistroCNAB::Texto() const {
    return Vista().toString();
}

QString TRegistroCNAB::TextoMaiusculo() const {
    return Maiusculas(Texto());
}

namespace {

// The characters as Latin-1 bytes, "?" for what Latin-1 lacks (as toLatin1 writes them); four
// at a time while they are all Latin-1.
char* EmLatin1(char* p, QStringView texto) {
    const QChar* c = texto.data();
    const QChar* const fim = c + texto.size();
    for (; fim - c >= 4; c += 4, p += 4) {
        quint64 w;
        std::memcpy(&w, c, sizeof w);
        if (w & 0xff00ff00ff00ff00ULL) {
            for (int i = 0; i < 4; ++i)
                p[i] = c[i].unicode() > 0xff ? '?' : char(c[i].unicode());
            continue;
        }
        const quint64 x = w | (w >> 8); // the low bytes of each pair of characters side by side
        const quint32 bytes = quint32((x & 0xffff) | ((x >> 16) & 0xffff0000));
        std::memcpy(p, &bytes, sizeof bytes);
    }
    for (; c != fim; ++c)
        *p++ = c->unicode() > 0xff ? '?' : char(c->unicode());
    return p;
}

} // namespace

TSaidaRemessa::TSaidaRemessa(bool removerAcentos, qsizetype reserva)
    : TSaidaRemessa(removerAcentos, fProprio, reserva) {}

TSaidaRemessa::TSaidaRemessa(bool removerAcentos, QByteArray& destino, qsizetype reserva)
    : fDestino(&destino), fInicio(destino.size()), fTamanho(destino.size()), fRemoverAcentos(removerAcentos) {
    destino.resize(fInicio + qMax<qsizetype>(reserva, 1024));
    fDados = destino.data();
    fCapacidade = destino.size();
}

TSaidaRemessa::TSaidaRemessa(QStringList& entradas) : fTextos(&entradas), fEntradas(int(entradas.size())) {}

TSaidaRemessa::~TSaidaRemessa() {
    if (!fTextos && !fConcluida) fDestino->resize(fInicio);
}

void TSaidaRemessa::Concluir() {
    fDestino->resize(fTamanho);
    fConcluida = true;
}

void TSaidaRemessa::Crescer(qsizetype n) {
    fDestino->resize(qMax(2 * fCapacidade, fTamanho + n));
    fDados = fDestino->data();
    fCapacidade = fDestino->size();
}

void TSaidaRemessa::NovaEntrada() {
    ++fEntradas;
    if (fTextos) fTextos->append(QString());
}

void TSaidaRemessa::Acrescentar(const TRegistroCNAB& registro, bool maiusculo) {
    if (fTextos) {
        if (fTextos->isEmpty()) fTextos->append(QString());
        QString& entrada = fTextos->last();
        if (!entrada.isEmpty()) entrada += u"\r\n";
        entrada += maiusculo ? registro.TextoMaiusculo() : registro.Texto();
        return;
    }
    // A record of printable ASCII (nearly every one) straight into the bytes; any other
    // (accents, line breaks inside a value) the way an entry's text is made into bytes.
    const char* const bytes = registro.Bytes();
    if (!bytes) {
        AcrescentarTexto(maiusculo ? registro.TextoMaiusculo() : registro.Texto());
        return;
    }
    const qsizetype n = registro.Largura();
    char* const p = Reservar(n + 2);
    if (!maiusculo)
        std::memcpy(p, bytes, std::size_t(n));
    else
        CampoBytes::Maiusculas(p, bytes, n);
    p[n] = '\r';
    p[n + 1] = '\n';
}

void TSaidaRemessa::AcrescentarEntrada(const QString& entrada) {
    if (fTextos) {
        fTextos->append(entrada);
        ++fEntradas;
        return;
    }
    ++fEntradas;
    AcrescentarTexto(entrada);
}

// Every line of the text followed by CR LF (a bare LF inside becomes CR LF), accents folded
// first when asked.
void TSaidaRemessa::AcrescentarTexto(QStringView original) {
    const QString semAcentos = fRemoverAcentos ? RemoverAcentos(original.toString()) : QString();
    const QStringView entrada = fRemoverAcentos ? QStringView(semAcentos) : original;
    qsizetype inicio = 0;
    while (inicio <= entrada.size()) {
        qsizetype fim = entrada.indexOf(u'\n', inicio);
        if (fim < 0) fim = entrada.size();
        qsizetype corte = fim;
        if (corte > inicio && entrada[corte - 1] == u'\r') --corte;
        char* const p = EmLatin1(Reservar(corte - inicio + 2), entrada.mid(inicio, corte - inicio));
        p[0] = '\r';
        p[1] = '\n';
        if (fim == entrada.size()) break;
        inicio = fim + 1;
    }
}

QString Linhas(std::initializer_list<QStringView> registros) {
    qsizetype tamanho = 0;
    for (QStringView r : registros)
        tamanho += r.size() + 2;
    QString linhas;
    linhas.reserve(tamanho);
    bool primeiro = true;
    for (QStringView r : registros) {
        if (!primeiro) linhas.append(u"\r\n");
        linhas.append(r);
        primeiro = false;
    }
    return linhas;
}

QString RegistroVazio(const TDescricaoRegistro& descricao) {
    TRegistroCNAB registro(descricao);
    for (int i = 0; i < descricao.QuantidadeValores(); ++i)
        registro << QStringView();
    return registro.Texto();
}

} // namespace qelt::collection
