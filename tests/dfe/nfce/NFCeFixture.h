#pragma once
// A sale ready for its NFC-e: company 1 in São Paulo (regime normal), this terminal "CAIXA01"
// (series 1, a till), the walk-in customer 1, products 20 CAFE (NCM 09012100, ICMS 18 %,
// PIS 1.65 %, COFINS 7.6 %) and 21 PAO (NCM 19059090, no COFINS), their IBPT rows, payment
// forms (1 cash "D", 2 credit "C", 3 fuel voucher "O", 4 PIX "I" through the gateway), and a
// component that signs with the test certificate and talks to the loopback authority.
#include "core/servicos/ServicoFixture.h"
#include "dfe/nfce/ServicoEmissaoNFCe.h"
#include "fiscal/core/CertificadosTeste.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "support/AutoridadeFiscalTeste.h"
#include "support/Paths.h"

#include <QTemporaryDir>
#include <QTimeZone>

namespace nfce_teste {

// Mod-11 over the 43 digits, weights 2 to 9 from the right.
int DigitoChave(const QString& chave43);
// xmllint against the NF-e 4.00 schema and xmlsec1 over infNFe; empty when both pass.
QString FalhaXml(const QString& xml);
// The text of the first element of that name.
QString Tag(const QString& xml, const QString& nome);
// The values of every element of that name.
QStringList Tags(const QString& xml, const QString& nome);

} // namespace nfce_teste

class NFCeFixture : public ServicoFixture {
protected:
    void SetUp() override;

    void Exec(const QString& sql, const QVariantMap& p = {});
    QVariant Sql(const QString& sql, const QVariantMap& p = {});

    // A concluded sale: the items (product, quantity, unit price, line discount) and the
    // payment lines (form, value); the sale's totals come from them.
    int Venda(const QList<std::tuple<int, double, double, double>>& itens,
              const QList<QPair<int, double>>& pagamentos, double dinheiro = -1, double troco = 0);
    int VendaSimples() { return Venda({{20, 2, 10.0, 0}, {21, 3, 1.5, 0.5}}, {{1, 24.0}}); }

    qelt::dfe::TServicoEmissaoNFCe Emissao();
    // The component for NFC-e: model 65, homologation, CSC, the authority's services (the
    // authorisation at a dead port when asked).
    void Configura(qelt::fiscal::nfe::TVizeNFe& c, bool semServidor = false);

    // The authority's answers: the note's status in the synchronous answer (0: answered after
    // the component gave up), and the situation query's (0: no answer script).
    void Roteiro(int autorizacao, int consulta = 0);

    qelt::test::TAutoridadeFiscalTeste aut{qelt::fiscal::teste::Pki().servidor,
                                           qelt::fiscal::teste::Pki().ca};
    QTemporaryDir pasta;
    qelt::fiscal::nfe::TVizeNFe comp;
    // the shop's clock (SP, -03:00), whatever the machine's zone
    QDateTime agora{QDate(2026, 5, 10), QTime(10, 16, 0), QTimeZone(-3 * 3600)};
};
