/*
 * Drives the splash form through its settings, its ring and its update check. The fixture swaps
 * the form's static update hook for one that counts calls and notes the state it ran in, and puts
 * the former hook back at the end. One test reads the texts of a freshly built form, and another
 * calls the timer handler by hand, so neither waits for real time. A third runs the form modally
 * against the clock, and the last shows it once for each mix of address, company and network.
 */
#include "AcessoFixture.h"
#include "dados/Dados.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>

using namespace qelt;

class SplashFixture : public AcessoFixture {
protected:
    void SetUp() override {
        AcessoFixture::SetUp();
        Exec("UPDATE CONFIG SET TITULO_SISTEMA = 'Qelt', SUB_TITULO_SISTEMA = 'ERP', FTP_SERVIDOR = NULL");
        // The hook is static, so it outlives each form; the setter hands back the former one,
        // which TearDown needs. The lambda holds this and must not stay installed once the fixture
        // is gone.
        anterior = core::TfrmSplash::SetVerificaAtualizacao([this](QWidget* owner) {
            ++verificacoes;
            // the check runs before the ring starts
            auto* s = qobject_cast<core::TfrmSplash*>(owner);
            // Packs two facts into one number: 0 means the ring had not moved and the timer was
            // stopped, 1000 or more means the timer was already running, and -1 means no splash
            // reached the hook.
            if (s) posicaoNaVerificacao = s->p->Position() + (s->Timer1.isActive() ? 1000 : 0);
        });
    }
    void TearDown() override {
        core::TfrmSplash::SetVerificaAtualizacao(anterior);
        AcessoFixture::TearDown();
    }
    static QLabel* ImagemVisivel(const core::TfrmSplash& s) {
        QLabel* v = nullptr;
        // Qt reports a child of a hidden window as not visible, so the result is null until the
        // splash is shown.
        for (QLabel* i : {s.Image1, s.Image2, s.Image3, s.Image4})
            if (i->isVisible()) {
                EXPECT_EQ(v, nullptr) << "two images shown";
                v = i;
            }
        return v;
    }
    core::TfrmSplash::TVerificaAtualizacao anterior;
    int verificacoes = 0;
    int posicaoNaVerificacao = -1;
};

TEST_F(SplashFixture, ShowsTitleAndVersionsFromTheSettings) {
    core::TfrmSplash s(core::Contexto());
    EXPECT_EQ(s.lblTitulo->text(), "Qelt ERP");
    EXPECT_EQ(s.lblVersao->text(), "BD : " + dados->VersaoBanco + QString::fromUtf8(" Versão: ") +
                                       dados->GetBuildInfo(QCoreApplication::applicationFilePath()));
    EXPECT_FALSE(dados->VersaoBanco.isEmpty());
    QStringList fixos;
    for (QLabel* l : s.findChildren<QLabel*>())
        fixos << l->text();
    for (const char* t : {"NF-e 4.0", "NFC-e 4.0", "SAT", "PDV"})
        EXPECT_TRUE(fixos.contains(t)) << t;
    EXPECT_EQ(s.p->Text(), "Carregando sistema...");
    EXPECT_EQ(s.Timer1.interval(), 60);

    Exec("UPDATE CONFIG SET TITULO_SISTEMA = NULL, SUB_TITULO_SISTEMA = NULL");
    core::TfrmSplash vazio(core::Contexto());
    // With both parts NULL, just the blank that joins them is left.
    EXPECT_EQ(vazio.lblTitulo->text(), " ");
}

TEST_F(SplashFixture, RingCaptionsAndImagesFollowTheLoadingAndItClosesItself) {
    core::TfrmSplash s(core::Contexto());
    s.show();
    EXPECT_TRUE(s.Timer1.isActive());
    EXPECT_EQ(ImagemVisivel(s), s.Image1);
    const struct {
        int posicao;
        const char* legenda;
        QLabel* core::TfrmSplash::*imagem;
    } passos[] = {
        {14, "Carregando sistema...", &core::TfrmSplash::Image1},
        {15, "Carregando módulos...", &core::TfrmSplash::Image1},
        {34, "Carregando módulos...", &core::TfrmSplash::Image1},
        {35, "Carregando tabelas...", &core::TfrmSplash::Image2},
        {55, "Carregando configurações...", &core::TfrmSplash::Image3},
        {85, "Iniciando o Qelt ERP...", &core::TfrmSplash::Image4},
        {99, "Iniciando o Qelt ERP...", &core::TfrmSplash::Image4},
    };
    for (const auto& passo : passos) {
        // No event loop runs here, so the ring moves by these direct calls alone and can be
        // stopped at a threshold, such as 14, right before the caption changes at 15.
        while (s.p->Position() < passo.posicao)
            s.Timer1Timer();
        EXPECT_EQ(s.p->Text(), QString::fromUtf8(passo.legenda)) << passo.posicao;
        EXPECT_EQ(ImagemVisivel(s), s.*passo.imagem) << passo.posicao;
        EXPECT_TRUE(s.isVisible());
    }
    s.Timer1Timer();
    EXPECT_EQ(s.p->Position(), 100);
    EXPECT_FALSE(s.isVisible());
    EXPECT_FALSE(s.Timer1.isActive());
    EXPECT_EQ(s.result(), QDialog::Accepted);
}

TEST_F(SplashFixture, ClosesItselfInAboutSixSeconds) {
    core::TfrmSplash s(core::Contexto());
    QElapsedTimer t;
    t.start();
    s.exec();
    // 100 steps of 60 ms make 6000 ms; the lower bound leaves 100 ms for timer rounding.
    EXPECT_GE(t.elapsed(), 5900);
    EXPECT_LT(t.elapsed(), 60000); // a busy machine runs the ticks late, never early
    EXPECT_EQ(s.p->Position(), 100);
}

TEST_F(SplashFixture, UpdateCheckRunsFirstOnlyWithAddressCompanyAndOnline) {
    // IsGlobalOffline keeps its stored meaning: true when the computer is online
    const struct {
        const char* endereco;
        bool empresa, online;
        int verificacoes;
    } casos[] = {
        {"https://atualiza.example/qelt.zip", true, true, 1},
        {"", true, true, 0},
        {"   ", true, true, 0},
        {"https://atualiza.example/qelt.zip", true, false, 0},
        {"https://atualiza.example/qelt.zip", false, true, 0},
    };
    for (const auto& c : casos) {
        Exec("UPDATE CONFIG SET FTP_SERVIDOR = :F", {{"F", c.endereco}});
        // The company stays deleted for later rows of the table, so the case without one has to
        // come last.
        if (!c.empresa) Exec("DELETE FROM EMPRESA");
        dados->IsGlobalOffline = c.online;
        verificacoes = 0;
        posicaoNaVerificacao = -1;
        core::TfrmSplash s(core::Contexto());
        s.show();
        EXPECT_EQ(verificacoes, c.verificacoes) << c.endereco << c.empresa << c.online;
        if (c.verificacoes) {
            EXPECT_EQ(posicaoNaVerificacao, 0);
        }
        EXPECT_TRUE(s.Timer1.isActive()); // the six seconds run all the same
        s.hide();
        s.show(); // once per splash
        EXPECT_EQ(verificacoes, c.verificacoes);
    }
}
