/*
 * Prepares the state that tests of the configuration screens start from and lets them act on
 * controls without a user. SetUp starts the data module first, then inserts the company and
 * terminal rows and reopens the company query so that it reads the new row. TearDown goes
 * backwards: the data module is destroyed, the former e-mail handler is put back, and the base
 * fixture finishes last.
 */
#pragma once
#include "../CoreFixture.h"

#include "core/EmailContador.h"
#include "core/screens/configuracoes/Vinculos.h"
#include "registers/ServicoContador.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

// A started data module on a database with company 1 signed in and this computer's
// terminal row; no fiscal settings row yet.
class ConfigFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // The handler is registered outside the fixture, so the former one is kept for TearDown to
        // restore.
        anterior_ = qelt::core::RegistraGravaEmailContador(qelt::registers::GravaEmailContador);
        WriteDefaultBancoIni();
        dados = Start();
        ASSERT_FALSE(dados->vFechaPrograma) << messages.script.Texts().join("|").toStdString();
        Exec("INSERT INTO EMPRESA (CODIGO, RAZAO, FANTASIA, CNPJ, UF, AUTOPECAS) VALUES (1, 'LOJA MODELO "
             "LTDA', "
             "'MODELO', '11222333000181', 'PA', 'Mercado/Mercearia')");
        Exec("INSERT INTO VENDAS_TERMINAIS (NOME) VALUES (:N)", {{"N", dados->Getcomputer()}});
        dados->qryEmpresa.Close();
        dados->qryEmpresa.Open();
        dados->idEmpresa = 1;
        dados->NomeTerminal = dados->Getcomputer();
    }
    void TearDown() override {
        dados.reset();
        qelt::core::RegistraGravaEmailContador(anterior_);
        CoreFixture::TearDown();
    }
    qelt::core::TGravaEmailContador anterior_;
    QString Cifra(const QString& plano) const { return dados->Crypt("C", plano); }
    QString Decifra(const QString& cifrado) const { return dados->Crypt("D", cifrado); }

    static void Digita(qelt::core::TZormDBEdit* e, const QString& texto) {
        ASSERT_NE(e, nullptr);
        e->setText(texto);
        // No focus change happens here, so the text is stored by an outright call.
        e->Grava();
    }
    static void Sai(QWidget* w) {
        QFocusEvent ev(QEvent::FocusOut, Qt::TabFocusReason);
        // sendEvent delivers at once, so the effects are there when the call returns.
        QApplication::sendEvent(w, &ev);
    }
    static void Tecla(QWidget* w, int tecla) {
        QKeyEvent ev(QEvent::KeyPress, tecla, Qt::NoModifier);
        QApplication::sendEvent(w, &ev);
    }

    std::unique_ptr<qelt::core::TDados> dados;
};
