#include "sped/EFDBloco_D_Class.h"

#include "sped/EFDBloco_0_Class.h"
#include "sped/EFDBloco_D_Leiautes.h"

#include <QRegularExpression>

namespace qelt::sped {

namespace bloco_d {

// The checks of the block, read by its writer. A list rule refuses a whole list under a
// profile and stops the file; a D700 rule reports one document and the line is written.
struct TRegraD {
    const char* registro;
    bool (*recusaLista)(const TContextoEFD& ctx);
    bool (*violaD700)(const TRegistroD700& r);
    const char* mensagem;
    QStringList (*argumentos)(const TRegistroD700& r);
};

bool PerfilA(const TContextoEFD& c) {
    return c.IND_PERFIL == pfPerfilA;
}

const TRegraD kRegras[] = {
    {"D600", PerfilA, nullptr,
     "O RegistroD600, não deve ser gerado em movimentações de entrada nem saída, no PerfilA", nullptr},
    {"D610", PerfilA, nullptr,
     "O RegistroD610, não deve ser gerado em movimentações de entrada nem saída, no PerfilA", nullptr},
    {"D690", PerfilA, nullptr,
     "O RegistroD690, não deve ser gerado em movimentações de entrada nem saída, no PerfilA", nullptr},
    {"D700", nullptr, [](const TRegistroD700& r) { return r.COD_MOD != QLatin1String("62"); },
     "Registro D700: O código do modelo \"%s\" não está na lista de valores válidos \"%s\"!",
     [](const TRegistroD700& r) {
         return QStringList{r.COD_MOD, QStringLiteral("[62]")};
     }},
    {"D700", nullptr,
     [](const TRegistroD700& r) { return r.COD_SIT != sdRegular && r.COD_SIT != sdRegimeEspecNEsp; },
     "Registro D700: O código da situação do documento fiscal \"%s\" não está na lista de valores válidos "
     "\"%s\"!",
     [](const TRegistroD700& r) {
         return QStringList{EfdCodSitToStr(r.COD_SIT), QStringLiteral("[00, 08]")};
     }},
};

} // namespace bloco_d

void TRegistroD190::SetCFOP(const QString& Value) {
    if (Value == FCFOP) return;
    QString codigo = Value;
    codigo.remove(QRegularExpression(QStringLiteral("[ (),\\-./]")));
    FCFOP = codigo;
}

TBloco_D::TBloco_D() {
    CriaRegistros();
}

TBloco_D::~TBloco_D() = default;

const std::vector<TContadorEFD<TBloco_D>>& TBloco_D::Contadores() {
    using B = TBloco_D;
    static const std::vector<TContadorEFD<B>> c = {
        {"D100", &B::RegistroD100Count}, {"D101", &B::RegistroD101Count}, {"D110", &B::RegistroD110Count},
        {"D120", &B::RegistroD120Count}, {"D130", &B::RegistroD130Count}, {"D140", &B::RegistroD140Count},
        {"D150", &B::RegistroD150Count}, {"D160", &B::RegistroD160Count}, {"D161", &B::RegistroD161Count},
        {"D162", &B::RegistroD162Count}, {"D170", &B::RegistroD170Count}, {"D180", &B::RegistroD180Count},
        {"D190", &B::RegistroD190Count}, {"D195", &B::RegistroD195Count}, {"D197", &B::RegistroD197Count},
        {"D300", &B::RegistroD300Count}, {"D301", &B::RegistroD301Count}, {"D310", &B::RegistroD310Count},
        {"D350", &B::RegistroD350Count}, {"D355", &B::RegistroD355Count}, {"D360", &B::RegistroD360Count},
        {"D365", &B::RegistroD365Count}, {"D370", &B::RegistroD370Count}, {"D390", &B::RegistroD390Count},
        {"D400", &B::RegistroD400Count}, {"D410", &B::RegistroD410Count}, {"D411", &B::RegistroD411Count},
        {"D420", &B::RegistroD420Count}, {"D500", &B::RegistroD500Count}, {"D510", &B::RegistroD510Count},
        {"D530", &B::RegistroD530Count}, {"D590", &B::RegistroD590Count}, {"D600", &B::RegistroD600Count},
        {"D610", &B::RegistroD610Count}, {"D690", &B::RegistroD690Count}, {"D695", &B::RegistroD695Count},
        {"D696", &B::RegistroD696Count}, {"D697", &B::RegistroD697Count}, {"D700", &B::RegistroD700Count},
        {"D730", &B::RegistroD730Count}, {"D731", &B::RegistroD731Count}, {"D735", &B::RegistroD735Count},
        {"D737", &B::RegistroD737Count}, {"D750", &B::RegistroD750Count}, {"D760", &B::RegistroD760Count},
        {"D761", &B::RegistroD761Count},
    };
    return c;
}

TNomesCampos TBloco_D::CamposDosRegistros(const TContextoEFD& c) {
    const TLeiautesD& L = LeiautesD();
    return NomesDosLeiautes(c, L.D100, L.D101, L.D110, L.D120, L.D130, L.D140, L.D150, L.D160, L.D161, L.D162,
                            L.D170, L.D180, L.D190, L.D195, L.D197, L.D300, L.D301, L.D310, L.D350, L.D355,
                            L.D360, L.D365, L.D370, L.D390, L.D400, L.D410, L.D411, L.D420, L.D500, L.D510,
                            L.D530, L.D590, L.D600, L.D610, L.D690, L.D695, L.D696, L.D697, L.D700, L.D730,
                            L.D731, L.D735, L.D737, L.D750, L.D760, L.D761);
}

void TBloco_D::CriaRegistros() {
    FRegistroD001 = std::make_unique<TRegistroD001>();
    FRegistroD990 = std::make_unique<TRegistroD990>();
    for (const auto& c : Contadores())
        this->*c.contador = 0;
}

void TBloco_D::LimpaRegistros() {
    Conteudo.clear();
    CriaRegistros();
}

TRegistroD110* TBloco_D::RegistroD110New() {
    return UltimoPai<EVizeSPEDFiscalException>(FRegistroD001->RegistroD100, "D110", "D100")
        .RegistroD110.New();
}

void TBloco_D::WriteRegistroD001() {
    if (!FRegistroD001) return;
    LeContexto(Bloco_0 ? Bloco_0->Registro0000() : nullptr);
    EscreveAbertura(QStringLiteral("D001"), *FRegistroD001);
    if (FRegistroD001->IND_MOV == imComDados) {
        TRegistroD001& reg = *FRegistroD001;
        WriteRegistroD100(reg);
        WritePassageiros(reg);
        WriteRegistroD500(reg);
        WriteRegistroD600(reg);
        WriteRegistroD695(reg);
        WriteRegistroD700(reg);
        WriteRegistroD750(reg);
    }
    ++FRegistroD990->QTD_LIN_D;
}

void TBloco_D::WriteRegistroD990() {
    if (FRegistroD990) EscreveFechamento(QStringLiteral("D990"), FRegistroD990->QTD_LIN_D);
}

void TBloco_D::WriteRegistroD100(TRegistroD001& reg) {
    const TLeiautesD& L = LeiautesD();
    int& q = FRegistroD990->QTD_LIN_D;
    LinhaDeEvento(OnBeforeWriteRegistroD100);
    EscreveLista(
        reg.RegistroD100, L.D100, q, RegistroD100Count,
        [&](TRegistroD100& doc) {
            EscreveLista(doc.RegistroD101, L.D101, q, RegistroD101Count);
            LinhaDeEvento(OnBeforeWriteRegistroD110);
            EscreveLista(
                doc.RegistroD110, L.D110, q, RegistroD110Count,
                [&](const TRegistroD110& r) { EscreveLista(r.RegistroD120, L.D120, q, RegistroD120Count); },
                &OnWriteRegistroD110);
            LinhaDeEvento(OnAfterWriteRegistroD110);
            EscreveLista(doc.RegistroD130, L.D130, q, RegistroD130Count);
            EscreveLista(doc.RegistroD140, L.D140, q, RegistroD140Count);
            EscreveLista(doc.RegistroD150, L.D150, q, RegistroD150Count);
            EscreveLista(doc.RegistroD160, L.D160, q, RegistroD160Count, [&](const TRegistroD160& r) {
                EscreveLista(r.RegistroD161, L.D161, q, RegistroD161Count);
                EscreveLista(r.RegistroD162, L.D162, q, RegistroD162Count);
            });
            EscreveLista(doc.RegistroD170, L.D170, q, RegistroD170Count);
            EscreveLista(doc.RegistroD180, L.D180, q, RegistroD180Count);
            WriteRegistroD190(doc);
            EscreveLista(doc.RegistroD195, L.D195, q, RegistroD195Count, [&](const TRegistroD195& r) {
                EscreveLista(r.RegistroD197, L.D197, q, RegistroD197Count);
            });
        },
        &OnWriteRegistroD100);
    LinhaDeEvento(OnAfterWriteRegistroD100);
}

void TBloco_D::WriteRegistroD190(TRegistroD100& doc) {
    EscreveLista(doc.RegistroD190, LeiautesD().D190, FRegistroD990->QTD_LIN_D, RegistroD190Count);
}

void TBloco_D::WritePassageiros(const TRegistroD001& reg) {
    const TLeiautesD& L = LeiautesD();
    int& q = FRegistroD990->QTD_LIN_D;
    EscreveLista(reg.RegistroD300, L.D300, q, RegistroD300Count, [&](const TRegistroD300& r) {
        EscreveLista(r.RegistroD301, L.D301, q, RegistroD301Count);
        EscreveLista(r.RegistroD310, L.D310, q, RegistroD310Count);
    });
    EscreveLista(reg.RegistroD350, L.D350, q, RegistroD350Count, [&](const TRegistroD350& r) {
        EscreveLista(r.RegistroD355, L.D355, q, RegistroD355Count, [&](const TRegistroD355& z) {
            EscreveLista(z.RegistroD360, L.D360, q, RegistroD360Count);
            EscreveLista(z.RegistroD365, L.D365, q, RegistroD365Count, [&](const TRegistroD365& t) {
                EscreveLista(t.RegistroD370, L.D370, q, RegistroD370Count);
            });
            EscreveLista(z.RegistroD390, L.D390, q, RegistroD390Count);
        });
    });
    EscreveLista(reg.RegistroD400, L.D400, q, RegistroD400Count, [&](const TRegistroD400& r) {
        EscreveLista(r.RegistroD410, L.D410, q, RegistroD410Count, [&](const TRegistroD410& m) {
            EscreveLista(m.RegistroD411, L.D411, q, RegistroD411Count);
        });
        EscreveLista(r.RegistroD420, L.D420, q, RegistroD420Count);
    });
}

void TBloco_D::WriteRegistroD500(const TRegistroD001& reg) {
    const TLeiautesD& L = LeiautesD();
    int& q = FRegistroD990->QTD_LIN_D;
    EscreveLista(reg.RegistroD500, L.D500, q, RegistroD500Count, [&](const TRegistroD500& r) {
        LinhaDeEvento(OnBeforeWriteRegistroD510);
        EscreveLista(
            r.RegistroD510, L.D510, q, RegistroD510Count, [](const TRegistroD510&) {}, &OnWriteRegistroD510);
        LinhaDeEvento(OnAfterWriteRegistroD510);
        EscreveLista(r.RegistroD530, L.D530, q, RegistroD530Count);
        EscreveLista(r.RegistroD590, L.D590, q, RegistroD590Count);
    });
}

void TBloco_D::RecusaPorPerfil(const char* registro, int quantidade) {
    if (quantidade == 0) return;
    for (const bloco_d::TRegraD& r : bloco_d::kRegras)
        if (r.recusaLista && qstrcmp(r.registro, registro) == 0 && r.recusaLista(Contexto()))
            throw EVizeSPEDFiscalException(QString::fromUtf8(r.mensagem));
}

void TBloco_D::WriteRegistroD600(const TRegistroD001& reg) {
    const TLeiautesD& L = LeiautesD();
    int& q = FRegistroD990->QTD_LIN_D;
    RecusaPorPerfil("D600", reg.RegistroD600.Count());
    EscreveLista(reg.RegistroD600, L.D600, q, RegistroD600Count, [&](const TRegistroD600& r) {
        RecusaPorPerfil("D610", r.RegistroD610.Count());
        EscreveLista(r.RegistroD610, L.D610, q, RegistroD610Count);
        RecusaPorPerfil("D690", r.RegistroD690.Count());
        EscreveLista(r.RegistroD690, L.D690, q, RegistroD690Count);
    });
}

void TBloco_D::WriteRegistroD695(const TRegistroD001& reg) {
    const TLeiautesD& L = LeiautesD();
    int& q = FRegistroD990->QTD_LIN_D;
    EscreveLista(reg.RegistroD695, L.D695, q, RegistroD695Count, [&](const TRegistroD695& r) {
        EscreveLista(r.RegistroD696, L.D696, q, RegistroD696Count, [&](const TRegistroD696& a) {
            EscreveLista(a.RegistroD697, L.D697, q, RegistroD697Count);
        });
    });
}

void TBloco_D::WriteRegistroD700(TRegistroD001& reg) {
    if (Contexto().COD_VER < vlVersao116) return;
    const TLeiautesD& L = LeiautesD();
    int& q = FRegistroD990->QTD_LIN_D;
    for (const TRegistroD700* r : reg.RegistroD700)
        for (const bloco_d::TRegraD& regra : bloco_d::kRegras)
            if (regra.violaD700 && regra.violaD700(*r))
                Check(false, FormataMensagem(QString::fromUtf8(regra.mensagem), regra.argumentos(*r)));
    EscreveLista(reg.RegistroD700, L.D700, q, RegistroD700Count, [&](const TRegistroD700& r) {
        EscreveLista(r.RegistroD730, L.D730, q, RegistroD730Count, [&](const TRegistroD730& a) {
            EscreveLista(a.RegistroD731, L.D731, q, RegistroD731Count);
        });
        EscreveLista(r.RegistroD735, L.D735, q, RegistroD735Count, [&](const TRegistroD735& o) {
            EscreveLista(o.RegistroD737, L.D737, q, RegistroD737Count);
        });
    });
    reg.RegistroD700.Clear();
}

void TBloco_D::WriteRegistroD750(TRegistroD001& reg) {
    if (Contexto().COD_VER < vlVersao116) return;
    const TLeiautesD& L = LeiautesD();
    int& q = FRegistroD990->QTD_LIN_D;
    EscreveLista(reg.RegistroD750, L.D750, q, RegistroD750Count, [&](const TRegistroD750& r) {
        EscreveLista(r.RegistroD760, L.D760, q, RegistroD760Count, [&](const TRegistroD760& a) {
            EscreveLista(a.RegistroD761, L.D761, q, RegistroD761Count);
        });
    });
    reg.RegistroD750.Clear();
}

} // namespace qelt::sped
