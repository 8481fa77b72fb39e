/*
 * Checks that the list owns its items: it frees them when they are replaced, cleared or outlived,
 * and copies them deeply on assignment. The item type keeps a count of live instances, which the
 * tests compare with what the list should hold at each step.
 */
#include "fiscal/nfe/modelo/Colecao.h"

#include <gtest/gtest.h>

using namespace qelt::fiscal::nfe;

namespace {

// An item that counts the live instances, to see the list free what it owns.
struct TItemContado {
    // Shared by the tests of this file, so each one sets it to zero before creating its first
    // item.
    static inline int vivos = 0;
    TItemContado() { ++vivos; }
    // Copies are counted too; otherwise their destructors would take the count below zero.
    TItemContado(const TItemContado& o) : valor(o.valor) { ++vivos; }
    ~TItemContado() { --vivos; }
    void Assign(const TItemContado& Source) { valor = Source.valor; }
    bool operator==(const TItemContado& o) const { return valor == o.valor; }
    int valor = 0;
};

} // namespace

TEST(Colecao, OwnsItsItemsInInsertionOrder) {
    TItemContado::vivos = 0;
    {
        TColecao<TItemContado> lista;
        for (int i = 0; i < 3; ++i)
            lista.New()->valor = i;
        lista.Add()->valor = 3;
        ASSERT_EQ(lista.Count(), 4);
        EXPECT_EQ(TItemContado::vivos, 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(lista.Items(i).valor, i);

        // Writing an item frees the one it replaces; the list owns the new one.
        auto novo = std::make_unique<TItemContado>();
        novo->valor = 42;
        TItemContado* endereco = novo.get();
        lista.SetItems(1, std::move(novo));
        // The new item made five for a moment; back at four, the replaced one is gone.
        EXPECT_EQ(TItemContado::vivos, 4);
        EXPECT_EQ(&lista[1], endereco);
        EXPECT_EQ(lista[1].valor, 42);

        EXPECT_THROW(lista.Items(4), qelt::Exception);
        EXPECT_THROW(lista.Items(-1), qelt::Exception);
        EXPECT_THROW(lista.SetItems(9, std::make_unique<TItemContado>()), qelt::Exception);
        EXPECT_THROW(lista.SetItems(0, nullptr), qelt::Exception);
        // The refused item was freed as well, so a failed write neither leaks nor changes the
        // list.
        EXPECT_EQ(TItemContado::vivos, 4);

        lista.Clear();
        EXPECT_EQ(lista.Count(), 0);
        EXPECT_EQ(TItemContado::vivos, 0);
        // Leaves one item inside, so that the list's destructor has something to free before the
        // count is read again.
        lista.New();
    }
    EXPECT_EQ(TItemContado::vivos, 0);
}

TEST(Colecao, AssignReplacesTheItemsWithCopies) {
    TItemContado::vivos = 0;
    TColecao<TItemContado> destino;
    destino.New()->valor = 99;
    {
        TColecao<TItemContado> origem;
        for (int i = 0; i < 3; ++i)
            origem.New()->valor = i * 10;
        destino.Assign(origem);
        EXPECT_TRUE(destino == origem);
        EXPECT_NE(&destino[0], &origem[0]);
        // Three in each list: the item with 99 that destino held before is freed.
        EXPECT_EQ(TItemContado::vivos, 6);
        // Assigning a list to itself must not clear the items it is about to copy.
        destino.Assign(destino);
        EXPECT_EQ(destino.Count(), 3);
    }
    EXPECT_EQ(TItemContado::vivos, 3);
    EXPECT_EQ(destino[2].valor, 20);

    TColecao<TItemContado> outra = destino;
    // Changing the copy leaves destino as it was, so the two share no item.
    outra[0].valor = 1;
    EXPECT_FALSE(outra == destino);
    outra.Clear();
    EXPECT_FALSE(outra == destino);
    EXPECT_EQ(destino.Count(), 3);
}
