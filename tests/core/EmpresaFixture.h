/*
 * Starts a data module for each test and offers steps that act on the company form as a user
 * would. Text reaches the dataset through Digita, while checks tied to entering or leaving a field
 * need Entra or Sai as well. InsereEmpresa bypasses the form and writes a row directly.
 */
#pragma once
#include "CoreFixture.h"

#include "core/screens/acesso/FrmEmpresa.h"
#include "core/screens/controles/ZormDBEdit.h"

#include <QApplication>
#include <QFocusEvent>

// A started data module on a database without a company, and the steps a user takes on
// the company register's controls.
class EmpresaFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        WriteDefaultBancoIni();
        dados = Start();
        // A fatal failure here keeps googletest from running the test body on a module that did
        // not start.
        ASSERT_FALSE(dados->vFechaPrograma) << messages.script.Texts().join("|").toStdString();
    }
    void TearDown() override {
        dados.reset();
        CoreFixture::TearDown();
    }
    // setText changes only the control; Grava then writes the text to the field. No focus event is
    // sent.
    static void Digita(qelt::core::TZormDBEdit* e, const QString& texto) {
        e->setText(texto);
        e->Grava();
    }
    // Delivers the event straight to the widget without moving the real focus, so it works on a
    // single control.
    static void Sai(QWidget* w) {
        QFocusEvent ev(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w, &ev);
    }
    static void Entra(QWidget* w) {
        QFocusEvent ev(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(w, &ev);
    }
    // Every required value of a valid legal-entity company.
    static void PreencheValida(qelt::core::TfrmEmpresa& f) {
        // City, state and kind of person are not set: a new company already opens with
        // PARAGOMINAS, PA and JURÍDICA.
        Digita(f.edtCNPJ, "11222333000181");
        Digita(f.edtRazao, "loja modelo ltda");
        Digita(f.edtFantasia, "MODELO");
        Digita(f.edtEndereco, "RUA UM");
        Digita(f.edtNumero, "10");
        Digita(f.edtBairro, "CENTRO");
        Digita(f.edtFone, "91999990000");
        Digita(f.edtCNAE, "4751201");
    }
    // The form's checks do not run here, so a row may hold values that the form would refuse.
    void InsereEmpresa(int codigo, const QString& fantasia, const QString& razao, const QString& cidade,
                       const QString& cnpj, const QString& ie) {
        Exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, RAZAO, CIDADE, CNPJ, IE, TIPO, UF, ENDERECO, NUMERO, "
             "BAIRRO, FONE, CNAE) VALUES (:C, :F, :R, :CI, :CNPJ, :IE, 'JURÍDICA', 'PA', 'RUA', '1', "
             "'CENTRO', "
             "'9199', '4751201')",
             {{"C", codigo}, {"F", fantasia}, {"R", razao}, {"CI", cidade}, {"CNPJ", cnpj}, {"IE", ie}});
    }

    std::unique_ptr<qelt::core::TDados> dados;
};
