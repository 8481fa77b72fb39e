#pragma once
#include "dfe/ColunasImpostoItem.h"

#include <gtest/gtest.h>

namespace qelt::test {

// Each column of the table holds its member of the signed model (to the cent), named when it
// does not.
template <class M>
void ConfereColunasNota(const dfe::TColunasNota<M>& colunas, const QVariantMap& linha, const M& modelo) {
    for (const dfe::TColunaNota<M>& c : colunas) {
        const QVariant esperado = c.valor(modelo);
        const QString coluna = QLatin1String(c.coluna);
        ASSERT_TRUE(linha.contains(coluna)) << c.coluna << " não está na linha";
        if (esperado.typeId() == QMetaType::QString)
            EXPECT_EQ(linha.value(coluna).toString().trimmed(), esperado.toString()) << c.coluna;
        else
            EXPECT_NEAR(linha.value(coluna).toDouble(), esperado.toDouble(), 0.005) << c.coluna;
    }
}

} // namespace qelt::test
