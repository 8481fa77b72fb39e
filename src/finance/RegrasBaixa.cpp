#include "finance/RegrasBaixa.h"

#include "platform/brasil/Arredondamento.h"

#include <cmath>

namespace qelt::finance {

QDate VencimentoMensal(const QDate& base, int n) {
    const QDate mes = QDate(base.year(), base.month(), 1).addMonths(n);
    int dia = base.day();
    if (mes.month() == 2)
        dia = dia < 29 ? dia : 28;
    else
        dia = std::min(dia, mes.daysInMonth());
    return QDate(mes.year(), mes.month(), dia);
}

double PercentualJuros(int diasAtraso, double jurosDia) {
    return br::ArredondarMeioAcima(diasAtraso * jurosDia, 2);
}

qint64 ValorDoPercentual(double percentual, qint64 base) {
    return std::llround(br::ArredondarMeioAcima(percentual * static_cast<double>(base) / 100.0, 0));
}

double PercentualDoValor(qint64 valor, qint64 base) {
    if (base == 0) return 0;
    return br::ArredondarMeioAcima(static_cast<double>(valor) / static_cast<double>(base) * 100.0, 2);
}

namespace {
// x / 1000 of a centavo cut to whole thousandths of a real, then held to centavos with
// halves to even, as the batch fields store it.
qint64 CentavosDeMilesimos(qint64 milesimos) {
    const qint64 inteiro = milesimos / 10, resto = milesimos % 10;
    if (resto > 5 || (resto == 5 && (inteiro % 2) != 0)) return inteiro + 1;
    return inteiro;
}
} // namespace

std::vector<TParcelaLote> DistribuiLote(const TLote& lote) {
    std::vector<TParcelaLote> saida;
    const qint64 R = lote.Recebido, J = lote.Juros, DV = lote.Desconto;
    const qint64 A = R - J;
    qint64 S = 0, U = 0;
    for (int i = 0; i < static_cast<int>(lote.Saldos.size()); ++i) {
        const qint64 b = lote.Saldos[static_cast<size_t>(i)];
        S += b;
        const qint64 q = A >= S ? b : DV + (A - U);
        if (q > 0) {
            TParcelaLote p;
            p.Indice = i;
            p.Principal = q;
            if (A > 0) {
                if (lote.Pagar) // rnd2(J x q / A)
                    p.Juros = std::llround(br::ArredondarMeioAcima(
                        static_cast<double>(J) * static_cast<double>(q) / static_cast<double>(A), 0));
                else // trunc3 in thousandths of a real (tenths of a centavo)
                    p.Juros = CentavosDeMilesimos(J * q * 10 / A);
            }
            // DP / 100 x q: cut to thousandths, held with halves to even
            p.Desconto = CentavosDeMilesimos(static_cast<qint64>(
                std::floor(br::ArredondarMeioAcima(lote.PercDesconto * static_cast<double>(q) / 10.0, 6))));
            p.Recebido = q + p.Juros - p.Desconto;
            p.PercDesconto = lote.PercDesconto;
            saida.push_back(p);
            U += b;
        }
        if (lote.Pagar && q > 0 && R < S) break;
    }
    if (!saida.empty()) {
        // the cuts' leftovers go to the last title paid
        qint64 sj = 0, sd = 0, sr = 0;
        for (size_t k = 0; k + 1 < saida.size(); ++k) {
            sj += saida[k].Juros;
            sd += saida[k].Desconto;
            sr += saida[k].Recebido;
        }
        TParcelaLote& ultima = saida.back();
        ultima.Juros = J - sj;
        ultima.Desconto = DV - sd;
        ultima.Recebido = R - sr;
        for (TParcelaLote& p : saida) {
            p.PercJuros = p.Principal > 0 ? PercentualDoValor(p.Juros, p.Principal) : 0;
            if (p.PercJuros < 0) p.PercJuros = 0;
        }
    }
    return saida;
}

} // namespace qelt::finance
