#pragma once
#include "collection/BoletoUtil.h"
#include "collection/RegistroCNAB.h"
#include "collection/TextoCNAB.h"

#include <QDate>
#include <QStringView>
#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <limits>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Writers of one field of a record kept as bytes, for a bank's writer that starts each
// title's record from a per-file copy and writes only what varies, at offsets it knows. They
// write what the general record builder writes for the same value into a field the copy
// holds blank (text) or as zeros (numbers). A writer that returns false leaves the value to
// the general builder (a character outside printable ASCII, a number beyond its field): the
// caller then writes the whole record that way, so the bytes are the same.
namespace qelt::collection::direto {

// A field of a description, 0-based; de < 0 when the description has none of that name and
// of one of the formats.
struct TPosicao {
    int de = -1;
    int largura = 0;
};

inline TPosicao Posicao(const TDescricaoRegistro& descricao, const char* nome,
                        std::initializer_list<TFormatoCampo> formatos) {
    for (const TCampoCNAB& campo : descricao.Variaveis())
        if (campo.nome && std::strcmp(campo.nome, nome) == 0)
            return std::find(formatos.begin(), formatos.end(), campo.formato) != formatos.end()
                       ? TPosicao{campo.de - 1, campo.Largura()}
                       : TPosicao{};
    return {};
}

// The field (from its character `desde`) back to the description's fill.
inline void Limpar(char* registro, const TDescricaoRegistro& descricao, TPosicao campo, int desde = 0) {
    std::memcpy(registro + campo.de + desde, descricao.ModeloBytes() + campo.de + desde,
                std::size_t(campo.largura - desde));
}

// The n characters from p as bytes, letters a-z in capitals (as the remittance's records are
// written); false when one of them is not printable ASCII (with kDigitos, not a digit 0-9).
template <bool kDigitos = false>
[[gnu::always_inline]] inline bool Copiar(char* p, const char16_t* valor, int n) {
#ifdef __SSE2__
    if (n >= 4) {
        // Eight (or four) at a time, the last ones overlapping the ones before.
        __m128i fora = _mm_setzero_si128();
        const __m128i base = _mm_set1_epi16(kDigitos ? '0' : 0x20),
                      faixa = _mm_set1_epi16(kDigitos ? 9 : 0x5f);
        auto bytes = [&](__m128i c) {
            fora = _mm_or_si128(fora, _mm_subs_epu16(_mm_sub_epi16(c, base), faixa));
            if constexpr (!kDigitos) {
                const __m128i letra = _mm_and_si128(_mm_cmpgt_epi16(c, _mm_set1_epi16('a' - 1)),
                                                    _mm_cmplt_epi16(c, _mm_set1_epi16('z' + 1)));
                c = _mm_sub_epi16(c, _mm_and_si128(letra, _mm_set1_epi16(32)));
            }
            return _mm_packus_epi16(c, c);
        };
        if (n < 8) {
            auto quatro = [&](int i) {
                const int b =
                    _mm_cvtsi128_si32(bytes(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(valor + i))));
                std::memcpy(p + i, &b, 4);
            };
            quatro(0);
            quatro(n - 4);
            // only the four characters of each load count
            return (_mm_movemask_epi8(_mm_cmpeq_epi8(fora, _mm_setzero_si128())) & 0xff) == 0xff;
        }
        auto oito = [&](int i) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(p + i),
                             bytes(_mm_loadu_si128(reinterpret_cast<const __m128i*>(valor + i))));
        };
        int i = 0;
        for (; i + 8 <= n; i += 8)
            oito(i);
        if (i < n) oito(n - 8);
        return _mm_movemask_epi8(_mm_cmpeq_epi8(fora, _mm_setzero_si128())) == 0xffff;
    }
#endif
    bool fora = false;
    for (int i = 0; i < n; ++i) {
        const char16_t c = valor[i];
        if constexpr (kDigitos) {
            fora |= unsigned(c - u'0') > 9;
            p[i] = char(c);
        } else {
            fora |= unsigned(c - 0x20) > 0x5f;
            p[i] = char(c >= u'a' && c <= u'z' ? c - 32 : c);
        }
    }
    return !fora;
}

// Text left-aligned, cut at the field's width (field A).
inline bool Texto(char* campo, int largura, QStringView texto) {
    return Copiar(campo, texto.utf16(), int(qMin<qsizetype>(texto.size(), largura)));
}

// Parts one after the other into one field, as if joined first (field A).
inline bool Partes(char* campo, int largura, std::initializer_list<QStringView> partes) {
    bool ascii = true;
    for (const QStringView parte : partes) {
        const int n = int(qMin<qsizetype>(parte.size(), largura));
        ascii = Copiar(campo, parte.utf16(), n) && ascii;
        campo += n;
        largura -= n;
    }
    return ascii;
}

// Text right-aligned, a longer one keeping its first characters (fields N and D).
inline bool TextoDireita(char* campo, int largura, QStringView texto) {
    const int n = int(qMin<qsizetype>(texto.size(), largura));
    return Copiar(campo + largura - n, texto.utf16(), n);
}

// Only the digits of the text, the first ones that fit, right-aligned in a field filled with
// `preencher` (fields N and D).
inline void Digitos(char* campo, int largura, QStringView texto, char preencher) {
    const int n = int(texto.size());
    if (n <= largura && Copiar<true>(campo + largura - n, texto.utf16(), n)) return;
    std::memset(campo, preencher, std::size_t(largura));
    char d[TDescricaoRegistro::kLarguraMaxima];
    int k = 0;
    for (const QChar c : texto)
        if (c >= u'0' && c <= u'9') {
            d[k++] = char(c.unicode());
            if (k == largura) break;
        }
    std::memcpy(campo + largura - k, d, std::size_t(k));
}

// A whole number into a field of zeros, two digits at a time; false when it does not fit.
template <class T> inline bool Numero(char* campo, int largura, T numero) {
    static constexpr auto kPares = [] {
        std::array<char, 200> pares{};
        for (int i = 0; i < 100; ++i) {
            pares[2 * i] = char('0' + i / 10);
            pares[2 * i + 1] = char('0' + i % 10);
        }
        return pares;
    }();
    int i = largura;
    for (; numero >= 100 && i >= 2; numero /= 100) {
        i -= 2;
        std::memcpy(campo + i, kPares.data() + 2 * (numero % 100), 2);
    }
    for (; numero && i > 0; numero /= 10)
        campo[--i] = char('0' + numero % 10);
    return !numero;
}
inline bool Numero(char* campo, int largura, quint64 numero) {
    return numero <= 0xffffffffu ? Numero<quint32>(campo, largura, quint32(numero))
                                 : Numero<quint64>(campo, largura, numero);
}

// The text without surrounding blanks, as Aparado, checked in place when it starts and ends
// with a printable character (nearly every field).
inline QStringView Aparado(QStringView texto) {
    if (texto.isEmpty() ||
        (unsigned(texto.front().unicode() - 0x21) < 0x5e && unsigned(texto.back().unicode() - 0x21) < 0x5e))
        return texto;
    return collection::Aparado(texto);
}

// An amount with two decimals, rounded half-even, into a field of zeros; false when it is
// negative or does not fit.
inline bool Valor(char* campo, int largura, double valor) {
    if (valor == 0) return true;
    const qint64 centavos = RoundHalfEven(valor * 100.0);
    return centavos >= 0 && Numero(campo, largura, quint64(centavos));
}

// A date as "ddmmyy" (zeros for no date), the last one written kept per field: a file's
// titles share a few due and issue dates.
class TDataDDMMAA {
public:
    // False for a year outside 1 to 9999 (the general builder formats it).
    bool Escrever(char* campo, const QDate& data) {
        if (!data.isValid()) {
            std::memcpy(campo, "000000", 6);
            return true;
        }
        const qint64 juliano = data.toJulianDay();
        if (juliano != fJuliano) {
            int ano, mes, dia;
            data.getDate(&ano, &mes, &dia);
            if (ano < 1 || ano > 9999) return false;
            const int v[] = {dia, mes, ano % 100};
            for (int i = 0; i < 3; ++i) {
                fTexto[2 * i] = char('0' + v[i] / 10);
                fTexto[2 * i + 1] = char('0' + v[i] % 10);
            }
            fJuliano = juliano;
        }
        std::memcpy(campo, fTexto, 6);
        return true;
    }

private:
    qint64 fJuliano = std::numeric_limits<qint64>::min();
    char fTexto[6];
};

// Letters a-z of the record in capitals.
inline void Maiusculas(char* p, int n) {
    for (int i = 0; i < n; ++i)
        if (p[i] >= 'a' && p[i] <= 'z') p[i] = char(p[i] - 32);
}

} // namespace qelt::collection::direto
