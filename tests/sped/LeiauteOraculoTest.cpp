/*
 * Checks the field names and their order in the block writers against register definitions kept as
 * JSON files outside the program. The test gathers the registers of blocks B, C, D, E, G, H, K and
 * 1 for one context, looks each up with CamposDoOraculo and sorts it into one of four cases: no
 * definition, written without fields, known to differ, or equal name by name.
 */
#include "sped/EFDBloco_1_Class.h"
#include "sped/EFDBloco_B_Class.h"
#include "sped/EFDBloco_C_Class.h"
#include "sped/EFDBloco_D_Class.h"
#include "sped/EFDBloco_E_Class.h"
#include "sped/EFDBloco_G_Class.h"
#include "sped/EFDBloco_H_Class.h"
#include "sped/EFDBloco_K_Class.h"
#include "support/Paths.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace qelt::sped;

namespace {

// The fields of a register in the outside definitions of layout 018, in order; empty when
// the register has no definition there.
QStringList CamposDoOraculo(const QString& reg) {
    QFile f(
        qelt::test::SharedFile(QStringLiteral("oracles/sped/efd-icms-ipi/layouts/v018/%1.json").arg(reg)));
    // A file that cannot be opened gives an empty list, which the test takes as a register with no
    // definition. A JSON text that cannot be parsed throws instead and fails the test.
    if (!f.open(QIODevice::ReadOnly)) return {};
    // The ordered variant keeps the keys as they stand in the file; the plain json type sorts them
    // by name, and the order of the fields could not be compared.
    const auto json = nlohmann::ordered_json::parse(f.readAll().toStdString());
    QStringList campos;
    for (const auto& [nome, valor] : json.items())
        campos << QString::fromStdString(nome).toUpper();
    return campos;
}

} // namespace

TEST(LeiauteEFD, FieldOrderAndCountMatchTheOutsideDefinitionsOfLayout018) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/sped/efd-icms-ipi/layouts/v018"));
    TContextoEFD ctx;
    ctx.COD_VER = vlVersao117;
    ctx.UF = QStringLiteral("PE");
    ctx.DT_INI = QDate(2024, 3, 1);
    ctx.DT_FIN = QDate(2024, 3, 31);
    TNomesCampos todos = TBloco_B::CamposDosRegistros(ctx);
    todos += TBloco_C::CamposDosRegistros(ctx);
    todos += TBloco_D::CamposDosRegistros(ctx);
    todos += TBloco_E::CamposDosRegistros(ctx);
    todos += TBloco_G::CamposDosRegistros(ctx);
    todos += TBloco_H::CamposDosRegistros(ctx);
    todos += TBloco_K::CamposDosRegistros(ctx);
    todos += TBloco_1::CamposDosRegistros(ctx);
    // Where the outside definitions trail the Guia Prático 3.1.8, the Guia decides.
    const QMap<QString, QString> guia = {
        {"C185", "the Guia lists VL_UNIT_CONV as field 09"},
        {"C330", "the Guia lists VL_UNIT_CONV as field 05"},
        {"C380", "the Guia lists VL_UNIT_CONV as field 05"},
        {"C430", "the Guia lists VL_UNIT_CONV as field 05"},
        {"C480", "the Guia lists VL_UNIT_CONV as field 05"},
        {"C815", "the Guia lists VL_UNIT_CONV as field 05"},
        {"C880", "the Guia lists VL_UNIT_CONV as field 05"},
        {"D300", "the Guia names field 15 VL_OUT_DESP"},
        {"E313", "the Guia puts CHV_DOCe at 07, before DT_DOC"},
        {"1391", "the Guia adds COD_ITEM, TP_RESIDUO, QTD_RESIDUO and the three residue amounts"},
    };
    // Consolidations of communication services are written as their code alone.
    const QStringList semCampos = {"D600", "D610", "D690"};
    QStringList semDefinicao;
    int conferidos = 0;
    for (const auto& [reg, campos] : todos) {
        const QStringList oraculo = CamposDoOraculo(reg);
        if (oraculo.isEmpty()) {
            semDefinicao << reg;
            continue;
        }
        ++conferidos;
        // These registers do have a definition, so they count as checked, but their field list
        // must be empty.
        if (semCampos.contains(reg)) {
            EXPECT_TRUE(campos.isEmpty()) << reg.toStdString();
            continue;
        }
        if (guia.contains(reg)) {
            EXPECT_NE(campos, oraculo) << reg.toStdString() << ": " << guia[reg].toStdString();
            continue;
        }
        // CamposDoOraculo gives upper case, so a name such as CHV_DOCe needs the same change
        // before the comparison.
        QStringList nossos;
        for (const QString& c : campos)
            nossos << c.toUpper();
        EXPECT_EQ(nossos, oraculo) << reg.toStdString();
    }
    // The whole list is compared, in the order of the blocks above, so a register that gains or
    // loses its definition fails here.
    EXPECT_EQ(semDefinicao,
              QStringList({"C181", "C186", "C595", "C597", "C855", "C857", "C895", "C897", "D700", "D730",
                           "D731", "D735", "D737", "D750", "D760", "D761", "H011"}));
    // A floor on the number of registers looked up with success, so the test cannot pass on an
    // almost empty set.
    EXPECT_GT(conferidos, 90);
}
