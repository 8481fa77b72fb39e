#include "collection/CampoRetorno.h"

#include "collection/BoletoTipos.h"
#include "collection/BoletoUtil.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>

namespace qelt::collection {

void RecusarRetorno(const QString& nome, qsizetype linha, const QString& motivo) {
    throw EVizeBoleto(QStringLiteral("Arquivo de retorno %1recusado: linha %2: %3")
                          .arg(nome.isEmpty() ? QString() : nome + u' ')
                          .arg(linha)
                          .arg(motivo));
}

namespace {

// The field's characters, what lies past the end of the line as blanks: for the refusal's text.
QString TrechoCampo(QStringView linha, int pos, int tamanho) {
    if (pos < 1 || tamanho <= 0) return {};
    return linha.mid(pos - 1, tamanho).toString().leftJustified(tamanho, u' ');
}

[[noreturn]] void RecusarCampo(const TOrigemCampo& o, QStringView linha, int pos, int tamanho,
                               const QString& motivo) {
    RecusarRetorno(o.arquivo, o.linha,
                   QStringLiteral("campo %1 (posições %2 a %3) \"%4\": %5")
                       .arg(QString::fromUtf8(o.campo))
                       .arg(pos)
                       .arg(pos + tamanho - 1)
                       .arg(TrechoCampo(linha, pos, tamanho), motivo));
}

enum class TLeituraDigitos { Vazio, Numero, Invalido };

// The field read in place: all blanks (what lies past the line's end counts as blanks) is
// empty; digits only give the number; anything else is invalid.
TLeituraDigitos LerDigitos(QStringView linha, int pos, int tamanho, qint64& valor) {
    valor = 0;
    if (pos < 1 || tamanho <= 0) return TLeituraDigitos::Vazio;
    const qsizetype inicio = pos - 1;
    const qsizetype fim = std::min<qsizetype>(inicio + tamanho, linha.size());
    const char16_t* const c = linha.utf16();
    if (DigitosRetorno(linha, pos, tamanho, valor)) return TLeituraDigitos::Numero; // the usual field
    bool branco = true, digitos = true;
    for (qsizetype i = inicio; i < fim; ++i) {
        const unsigned d = unsigned(c[i]) - u'0';
        if (d <= 9) {
            valor = valor * 10 + d;
            branco = false;
        } else {
            digitos = false;
            if (c[i] != u' ') branco = false;
        }
    }
    if (branco) return TLeituraDigitos::Vazio;
    // A field cut short by the line's end has blanks among its digits; 18 digits still fit a
    // qint64 and no CNAB numeric field is wider.
    if (!digitos || fim - inicio < tamanho || tamanho > 18) return TLeituraDigitos::Invalido;
    return TLeituraDigitos::Numero;
}

} // namespace

std::optional<qint64> NumeroRetorno(QStringView linha, int pos, int tamanho, const TOrigemCampo& origem) {
    qint64 valor = 0;
    switch (LerDigitos(linha, pos, tamanho, valor)) {
    case TLeituraDigitos::Vazio:
        return std::nullopt;
    case TLeituraDigitos::Invalido:
        RecusarCampo(origem, linha, pos, tamanho, QStringLiteral("não é um número (só dígitos, sem sinal)"));
    case TLeituraDigitos::Numero:
        break;
    }
    return valor;
}

double ValorRetornoEstrito(QStringView linha, int pos, int tamanho, const TOrigemCampo& origem) {
    return double(NumeroRetorno(linha, pos, tamanho, origem).value_or(0)) / 100.0;
}

QDate DataDeDigitos(qint64 numero, int tamanho, int anoAtual) {
    if (numero < 0 || numero > 99999999) return {};
    const int n = int(numero);
    if (tamanho == 6) return DataDoDia(n / 10000, n / 100 % 100, AnoDeDoisDigitos(n % 100, anoAtual));
    return DataDoDia(n / 1000000, n / 10000 % 100, n % 10000);
}

QDate DataRetorno(QStringView linha, int pos, int tamanho, const TOrigemCampo& origem) {
    const std::optional<qint64> numero = NumeroRetorno(linha, pos, tamanho, origem);
    if (!numero || *numero == 0) return {};
    QDate data;
    if (tamanho == 6 || tamanho == 8)
        data = DataDeDigitos(*numero, tamanho,
                             tamanho == 8 || origem.anoAtual > 0 ? origem.anoAtual : AnoAtual());
    if (!data.isValid()) RecusarCampo(origem, linha, pos, tamanho, QStringLiteral("data inválida"));
    return data;
}

QString TextoPermanente(QStringView texto) {
    if (texto.isEmpty()) return texto.toString();
    // Never freed: the strings handed out point into it until the program ends.
    struct TGuardados {
        std::mutex trava;
        std::deque<std::u16string> textos; // a deque keeps each text where it was put
        std::unordered_set<std::u16string_view> vistos;
        qsizetype caracteres = 0;
    };
    static TGuardados* const guardados = new TGuardados;
    constexpr qsizetype kLimite = qsizetype(1) << 20;
    const std::u16string_view procurado(texto.utf16(), std::size_t(texto.size()));
    std::lock_guard trava(guardados->trava);
    auto achado = guardados->vistos.find(procurado);
    if (achado == guardados->vistos.end()) {
        if (guardados->caracteres + texto.size() > kLimite) return texto.toString();
        guardados->caracteres += texto.size();
        achado =
            guardados->vistos.insert(std::u16string_view(guardados->textos.emplace_back(procurado))).first;
    }
    return QString::fromRawData(reinterpret_cast<const QChar*>(achado->data()), qsizetype(achado->size()));
}

} // namespace qelt::collection
