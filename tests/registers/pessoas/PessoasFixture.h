#pragma once
#include "platform/net/TlsTestServer.h"
#include "registers/CadastroFixture.h"

#include <QDialog>
#include <functional>

namespace qelt::registers {
class TfrmPessoas;
class TfrmCadPessoa;
} // namespace qelt::registers

// The register fixture with the people screens' menu right, a loopback server standing
// for the postal-code and CNPJ services, and helpers to drive the person register when
// a screen opens it.
class PessoasFixture : public CadastroFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A person row as other screens and imports leave them.
    void Pessoa(int codigo, const QString& razao, const QString& extra = {});
    // Opens the list as its command does; the fixture owns it.
    qelt::registers::TfrmPessoas* AbreLista();
    // Runs what to do with the person register when the next modal dialog opens.
    void AoAbrirCadastro(std::function<void(qelt::registers::TfrmCadPessoa&)> acao);
    int cadastrosAbertos = 0;

    QStringList Codigos(); // the list's rows, by code
    QString ImprimeListaPdf(qelt::registers::TfrmPessoas& lista);

    qelt::test::TServidorTesteHttp servidor{nullptr};
};
