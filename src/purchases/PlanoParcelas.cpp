#include "purchases/PlanoParcelas.h"

#include "finance/Parcelas.h"
#include "platform/brasil/Dinheiro.h"
#include "purchases/Registro.h"
#include "purchases/Tabelas.h"

#include <QLocale>

namespace qelt::purchases {

TPlanoParcelas::TPlanoParcelas(int compra, double subtotal)
    : compra_(compra), subtotal_(br::ArredondaReais(subtotal)), total_(br::ArredondaReais(subtotal)) {}

double TPlanoParcelas::SomaParcelas() const {
    double s = 0;
    for (const TParcela& p : parcelas_)
        s += p.Valor;
    return br::ArredondaReais(s);
}

void TPlanoParcelas::InformaEntrada(const QString& entrada) {
    entrada_ = br::ArredondaReais(LeNumero(entrada));
    total_ = br::ArredondaReais(subtotal_ - entrada_);
}

void TPlanoParcelas::Gera(const QString& parcelas, const QString& intervalo, const QDate& hoje) {
    // an empty box is "no count", not a conversion error
    const int n = parcelas.trimmed().toInt();
    const int d = intervalo.trimmed().toInt();
    if (n <= 0) throw ECompra(QStringLiteral("Digite o numero de parcelas "));
    if (d <= 0) throw ECompra(QStringLiteral("Digite o intervalo entre parcelas "));
    // a down payment of 0 takes an earlier one back, so cash and instalments never exceed the purchase
    entradaGerada_ = entrada_;
    // a plan generated again replaces the earlier one, also when the down payment covers it all
    parcelas_.clear();
    const double valor = total_;
    if (valor <= 0) return;
    // the one split of every instalment plan: the cents left over go to instalment number 1
    const QVector<qint64> valores = finance::DivideParcelas(br::Centavos(valor), n);
    for (int i = 1; i <= n; ++i)
        parcelas_.push_back({QString::number(compra_) + '/' + QString::number(i), hoje.addDays(qint64(i) * d),
                             br::Reais(valores[i - 1])});
}

void TPlanoParcelas::Conclui() const {
    if (total_ <= 0) return;
    if (parcelas_.empty()) throw ECompra(QStringLiteral("Gere as parcelas!"));
    if (SomaParcelas() != br::ArredondaReais(total_))
        throw ECompra(QStringLiteral("Total das parcelas difere do Total das Compras!"));
}

QString TPlanoParcelas::Formata(double valor) {
    return br::FormataDecimal(br::ArredondaReais(valor), 2);
}

} // namespace qelt::purchases
