#include "collection/RegistroCNAB.h"

#include "collection/BoletoTipos.h"
#include "collection/BoletoUtil.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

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
}

TRegistroCNAB::TRegistroCNAB(const TDescricaoRegistro& descricao) : fDescricao(descricao) {
    std::copy_n(descricao.Modelo().utf16(), descricao.Largura(), fDados);
}

TRegistroCNAB::TRegistroCNAB(TRegistroCNAB&& outro) noexcept
    : fDescricao(outro.fDescricao), fProximo(outro.fProximo) {
    std::copy_n(outro.fDados, fDescricao.Largura(), fDados);
}

void TRegistroCNAB::ValorAMais() const {
    throw EVizeBoleto(QStringLiteral("Registro %1: valor a mais").arg(fDescricao.Nome()));
}

TRegistroCNAB& TRegistroCNAB::operator<<(const TPartes& valor) {
    const TCampoCNAB& campo = ProximoCampo();
    EscreverCampo(fDados + campo.de - 1, valor.partes.data(), valor.quantas, campo);
    return *this;
}

TRegistroCNAB& TRegistroCNAB::operator<<(qint64 numero) {
    // The decimal digits on the stack, as QString::number writes them.
    char16_t digitos[24];
    qsizetype n = 0;
    const bool negativo = numero < 0;
    quint64 resto = negativo ? 0 - quint64(numero) : quint64(numero);
    do {
        digitos[std::size(digitos) - 1 - n++] = char16_t(u'0' + resto % 10);
        resto /= 10;
    } while (resto);
    if (negativo) digitos[std::size(digitos) - 1 - n++] = u'-';
    const QStringView texto(digitos + std::size(digitos) - n, n);
    TCampoCNAB campo = ProximoCampo();
    campo.formato = TFormatoCampo::N;
    EscreverCampo(fDados + campo.de - 1, &texto, 1, campo);
    return *this;
}

QStringView TRegistroCNAB::Vista() const {
    if (fProximo < fDescricao.Variaveis().size())
        throw EVizeBoleto(QStringLiteral("Registro %1: falta o valor da posição %2")
                              .arg(fDescricao.Nome())
                              .arg(fDescricao.Variaveis()[fProximo].de));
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
    : fBytes(qMax<qsizetype>(reserva, 1024), Qt::Uninitialized), fRemoverAcentos(removerAcentos) {}

TSaidaRemessa::TSaidaRemessa(QStringList& entradas) : fTextos(&entradas), fEntradas(int(entradas.size())) {}

char* TSaidaRemessa::Reservar(qsizetype n) {
    if (fTamanho + n > fBytes.size()) fBytes.resize(qMax(2 * fBytes.size(), fTamanho + n));
    char* const p = fBytes.data() + fTamanho;
    fTamanho += n;
    return p;
}

void TSaidaRemessa::NovaEntrada() {
    ++fEntradas;
    if (fTextos) fTextos->append(QString());
}

void TSaidaRemessa::Acrescentar(const TRegistroCNAB& registro, bool maiusculo) {
    const QStringView texto = registro.Vista();
    if (fTextos) {
        if (fTextos->isEmpty()) fTextos->append(QString());
        QString& entrada = fTextos->last();
        if (!entrada.isEmpty()) entrada += u"\r\n";
        entrada += maiusculo ? registro.TextoMaiusculo() : texto.toString();
        return;
    }
    // Printable ASCII (nearly every record) straight into the bytes; anything else (accents,
    // line breaks inside a value) the way an entry's text is made into bytes.
    const qsizetype n = texto.size();
    char* const p = Reservar(n + 2);
    const char16_t* c = texto.utf16();
    char16_t fora = 0;
    qsizetype i = 0;
#ifdef __SSE2__
    // Sixteen characters at a time: packed into bytes (anything beyond Latin-1 saturates to
    // 0xff), a-z made capitals when asked; a byte below a blank or from 0x80 on, taken as
    // negative by the signed comparison, marks the record for the text path.
    __m128i foraVetor = _mm_setzero_si128();
    const __m128i espaco = _mm_set1_epi8(' ');
    for (; i + 16 <= n; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + i + 8));
        __m128i bytes = _mm_packus_epi16(a, b);
        foraVetor = _mm_or_si128(foraVetor, _mm_cmplt_epi8(bytes, espaco));
        if (maiusculo) {
            const __m128i letra = _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8('a' - 1)),
                                                _mm_cmplt_epi8(bytes, _mm_set1_epi8('z' + 1)));
            bytes = _mm_sub_epi8(bytes, _mm_and_si128(letra, _mm_set1_epi8(32)));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), bytes);
    }
    if (_mm_movemask_epi8(foraVetor)) fora = 0xff80;
#endif
    for (; i < n; ++i) {
        const char16_t u = c[i];
        fora |= char16_t(u - 0x20) | u;
        p[i] = char(maiusculo && char16_t(u - u'a') < 26 ? u - 32 : u);
    }
    if (fora & 0xff80) {
        fTamanho -= n + 2;
        AcrescentarTexto(maiusculo ? registro.TextoMaiusculo() : texto.toString());
        return;
    }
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
