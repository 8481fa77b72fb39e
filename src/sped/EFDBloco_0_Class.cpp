#include "sped/EFDBloco_0_Class.h"

#include "sped/Formatos.h"
#include "sped/TXTUtils.h"

#include <utility>

namespace qelt::sped {

namespace {
const QDate kInicio0002(2020, 1, 1);
const QDate kInicioCEST(2017, 1, 1);
const QDate kInicio0300(2010, 7, 1);

bool Estrangeiro(const QString& codPais) {
    return codPais != QLatin1String("01058") && codPais != QLatin1String("1058");
}
} // namespace

TBloco_0::TBloco_0() {
    CriaRegistros();
}

TBloco_0::~TBloco_0() = default;

void TBloco_0::CriaRegistros() {
    FRegistro0000 = std::make_unique<TRegistro0000>();
    FRegistro0001 = std::make_unique<TRegistro0001>();
    FRegistro0002 = std::make_unique<TRegistro0002>();
    FRegistro0990 = std::make_unique<TRegistro0990>();
    ZeraContadores();
}

void TBloco_0::ZeraContadores() {
    for (int* c :
         {&Registro0005Count, &Registro0015Count, &Registro0150Count, &Registro0175Count, &Registro0190Count,
          &Registro0200Count, &Registro0205Count, &Registro0206Count, &Registro0210Count, &Registro0220Count,
          &Registro0221Count, &Registro0300Count, &Registro0305Count, &Registro0400Count, &Registro0450Count,
          &Registro0460Count, &Registro0500Count, &Registro0600Count})
        *c = 0;
}

void TBloco_0::LimpaRegistros() {
    FRegistro0000.reset();
    FRegistro0001.reset();
    FRegistro0002.reset();
    FRegistro0990.reset();
    Conteudo.clear();
    CriaRegistros();
}

TRegistro0175* TBloco_0::Registro0175New() {
    if (FRegistro0001->Registro0150.Count() == 0)
        throw EVizeSPEDFiscalException(MensagemSemPai(QStringLiteral("0175"), QStringLiteral("0150")));
    return FRegistro0001->Registro0150.Last()->Registro0175.New();
}

TRegistro0200* TBloco_0::Ultimo0200(const QString& filho) {
    if (FRegistro0001->Registro0200.Count() == 0)
        throw EVizeSPEDFiscalException(MensagemSemPai(filho, QStringLiteral("0200")));
    return FRegistro0001->Registro0200.Last();
}

TRegistro0205* TBloco_0::Registro0205New() {
    return Ultimo0200(QStringLiteral("0205"))->Registro0205.New();
}
TRegistro0206* TBloco_0::Registro0206New() {
    return Ultimo0200(QStringLiteral("0206"))->Registro0206.New();
}
TRegistro0210* TBloco_0::Registro0210New() {
    return Ultimo0200(QStringLiteral("0210"))->Registro0210.New();
}
TRegistro0220* TBloco_0::Registro0220New() {
    return Ultimo0200(QStringLiteral("0220"))->Registro0220.New();
}
TRegistro0221* TBloco_0::Registro0221New() {
    return Ultimo0200(QStringLiteral("0221"))->Registro0221.New();
}

void TBloco_0::Linha(QString linha, const TWriteRegistroEvent& onWrite) {
    AddRegistro(std::move(linha), onWrite);
    ++FRegistro0990->QTD_LIN_0;
}

void TBloco_0::Linha(TLinhaTXT& linha, const TWriteRegistroEvent& onWrite) {
    if (onWrite) return Linha(linha.Texto(), onWrite);
    AddLinha(linha.Vista());
    linha.Limpa();
    ++FRegistro0990->QTD_LIN_0;
}

bool TBloco_0::Grava0002() const {
    return DT_INI >= kInicio0002 && FRegistro0000->IND_ATIV == atIndustrial;
}

void TBloco_0::WriteRegistro0000() {
    if (!FRegistro0000) return;
    const TRegistro0000& r = *FRegistro0000;
    Check(CNPJValido(r.CNPJ), QStringLiteral("(0-0000) ENTIDADE: O CNPJ \"%s\" digitado é inválido!"),
          {r.CNPJ});
    Check(CPFValido(r.CPF), QStringLiteral("(0-0000) ENTIDADE: O CPF \"%s\" digitado é inválido!"), {r.CPF});
    Check(UFValida(r.UF), QStringLiteral("(0-0000) ENTIDADE: A UF \"%s\" digitada é inválido!"), {r.UF});
    Check(IEValida(r.IE, r.UF),
          QStringLiteral("(0-0000) ENTIDADE: A inscrição estadual \"%s\" digitada é inválida!"), {r.IE});
    Check(CodMunicipioValido(r.COD_MUN),
          QStringLiteral("(0-0000) ENTIDADE: O código do município \"%s\" digitado é inválido!"),
          {QString::number(r.COD_MUN)});

    LinhaDeEvento(OnBeforeWriteRegistro0000);
    Linha(LFill("0000") + LFill(EfdCodVerToStr(r.COD_VER)) + LFill(static_cast<int>(r.COD_FIN), 1) +
              LFill(r.DT_INI) + LFill(r.DT_FIN) + LFill(r.NOME) + LFill(r.CNPJ) + LFill(r.CPF) + LFill(r.UF) +
              LFill(r.IE) + LFill(r.COD_MUN, 7) + LFill(r.IM) + LFill(r.SUFRAMA) +
              LFill(EfdIndPerfilToStr(r.IND_PERFIL)) + LFill(static_cast<int>(r.IND_ATIV), 1),
          OnWriteRegistro0000);
    LinhaDeEvento(OnAfterWriteRegistro0000);
}

void TBloco_0::WriteRegistro0001() {
    if (!FRegistro0001) return;
    TRegistro0001& r = *FRegistro0001;
    Add(LFill("0001") + LFill(static_cast<int>(r.IND_MOV), 0));
    WriteRegistro0002();
    if (r.IND_MOV == imComDados) {
        WriteRegistro0005(r);
        WriteRegistro0015(r);
        WriteRegistro0100(r);
        WriteRegistro0150(r);
        WriteRegistro0190(r);
        WriteRegistro0200(r);
        WriteRegistro0300(r);
        WriteRegistro0400(r);
        WriteRegistro0450(r);
        WriteRegistro0460(r);
        WriteRegistro0500(r);
        WriteRegistro0600(r);
    }
    ++FRegistro0990->QTD_LIN_0; // the 0001 line
}

void TBloco_0::WriteRegistro0002() {
    if (!Grava0002()) return;
    Check(!FRegistro0002->CLAS_ESTAB_IND.isEmpty(),
          QStringLiteral("(0-0002) Contribuinte Industrial ou equiparado a industrial deve ser informada a "
                         "classificação do estabelecimento conforme tabela 4.5.5!"));
    Linha(LFill("0002") + LFill(FRegistro0002->CLAS_ESTAB_IND));
}

void TBloco_0::WriteRegistro0005(TRegistro0001& reg) {
    const TRegistro0005& r = reg.Registro0005;
    Check(CEPValido(r.CEP, FRegistro0000->UF),
          QStringLiteral(
              "(0-0005) COMPLEMENTO DA ENTIDADE \"%s\": O CEP \"%s\" digitada é inválido para a unidade "
              "de federação \"%s\"!"),
          {r.FANTASIA, r.CEP, FRegistro0000->UF});
    Linha(LFill("0005") + LFill(r.FANTASIA) + LFill(r.CEP, 8) + LFill(r.ENDERECO) + LFill(r.NUM) +
          LFill(r.COMPL) + LFill(r.BAIRRO) + LFill(r.FONE) + LFill(r.FAX) + LFill(r.EMAIL));
    ++Registro0005Count;
}

void TBloco_0::WriteRegistro0015(TRegistro0001& reg) {
    for (const auto& p : reg.Registro0015) {
        const TRegistro0015& r = *p;
        Check(UFValida(r.UF_ST),
              QStringLiteral("(0-0015) CONTRIBUINTE SUBSTITUTO: A UF \"%s\" digitada é inválido!"),
              {r.UF_ST});
        Check(IEValida(r.IE_ST, r.UF_ST),
              QStringLiteral(
                  "(0-0015) CONTRIBUINTE SUBSTITUTO: A Inscrição Estadual \"%s\" digitada é inválida!"),
              {r.IE_ST});
        Linha(LFill("0015") + LFill(r.UF_ST) + LFill(r.IE_ST));
    }
    Registro0015Count += reg.Registro0015.Count();
}

void TBloco_0::WriteRegistro0100(TRegistro0001& reg) {
    const TRegistro0100& r = reg.Registro0100;
    Check(CPFValido(r.CPF), QStringLiteral("(0-0100) CONTADOR: %s, o CPF \"%s\" digitado é inválido!"),
          {r.NOME, r.CPF});
    Check(CNPJValido(r.CNPJ), QStringLiteral("(0-0100) CONTADOR: %s, o CNPJ \"%s\" digitado é inválido!"),
          {r.NOME, r.CNPJ});
    Check(CodMunicipioValido(r.COD_MUN),
          QStringLiteral("(0-0100) CONTADOR: %s, o código do município \"%s\" digitado é inválido!"),
          {r.NOME, QString::number(r.COD_MUN)});
    Check(!r.NOME.isEmpty(),
          QStringLiteral(
              "(0-0100) CONTADOR: O nome do contabilista/escritório de contabilidade é obrigatório!"));
    Linha(LFill("0100") + LFill(r.NOME) + LFill(r.CPF) + LFill(r.CRC) + LFill(r.CNPJ) + LFill(r.CEP, 8) +
          LFill(r.ENDERECO) + LFill(r.NUM) + LFill(r.COMPL) + LFill(r.BAIRRO) + LFill(r.FONE) + LFill(r.FAX) +
          LFill(r.EMAIL) + LFill(r.COD_MUN, 7));
}

void TBloco_0::WriteRegistro0150(TRegistro0001& reg) {
    TLinhaTXT linha(*this);
    for (const auto& p : reg.Registro0150) {
        TRegistro0150& r = *p;
        if (!r.CNPJ.isEmpty())
            Check(CNPJValido(r.CNPJ), QStringLiteral("(0-0150) %s-%s, o CNPJ \"%s\" digitado é inválido!"),
                  {r.COD_PART, r.NOME, r.CNPJ});
        if (!r.CPF.isEmpty())
            Check(CPFValido(r.CPF), QStringLiteral("(0-0150) %s-%s, o CPF \"%s\" digitado é inválido!"),
                  {r.COD_PART, r.NOME, r.CPF});
        // the messages' joined documents are built only for a failing check
        if (r.NOME.isEmpty())
            Check(false, QStringLiteral("(0-0150) O nome do participante com CPF/CNPJ %s é obrigatório!"),
                  {r.CNPJ + r.CPF});
        if (r.ENDERECO.isEmpty())
            Check(
                false,
                QStringLiteral("(0-150) O Endereço do participante \"%s - %s - CPF/CNPJ %s\" é obrigatório!"),
                {r.COD_PART, r.NOME, r.CNPJ + r.CPF});
        linha.L(u"0150").L(r.COD_PART).L(r.NOME).L(r.COD_PAIS).L(r.CNPJ).L(r.CPF).L(r.IE);
        if (Estrangeiro(r.COD_PAIS))
            linha.L(u"9999999");
        else
            linha.L(r.COD_MUN, 7);
        linha.L(r.SUFRAMA).L(r.ENDERECO).L(r.NUM).L(r.COMPL).L(r.BAIRRO);
        Linha(linha);
        WriteRegistro0175(r);
    }
    Registro0150Count += reg.Registro0150.Count();
}

void TBloco_0::WriteRegistro0175(TRegistro0150& reg) {
    for (const auto& p : reg.Registro0175) {
        const TRegistro0175& r = *p;
        Check(r.DT_ALT >= DT_INI && r.DT_ALT <= DT_FIN,
              QStringLiteral(
                  "(0-0175) ALTERAÇÃO NO CADASTRO DE CLIENTES/FORNECEDORES: A data da alteração deve estar "
                  "no intervalo de: %s a %s!"),
              {FormatarData(DT_INI, QStringLiteral("dd/mm/yyyy")),
               FormatarData(DT_FIN, QStringLiteral("dd/mm/yyyy"))});
        Linha(TLinhaTXT(*this).L(u"0175").L(r.DT_ALT).L(r.NR_CAMPO, 2).L(r.CONT_ANT).Texto());
    }
    Registro0175Count += reg.Registro0175.Count();
}

void TBloco_0::WriteRegistro0190(TRegistro0001& reg) {
    TLinhaTXT linha(*this);
    for (const auto& p : reg.Registro0190)
        Linha(linha.L(u"0190").L(p->UNID).L(p->DESCR));
    Registro0190Count += reg.Registro0190.Count();
}

void TBloco_0::WriteRegistro0200(TRegistro0001& reg) {
    LinhaDeEvento(OnBeforeWriteRegistro0200);
    TLinhaTXT linha(*this);
    for (const auto& p : reg.Registro0200) {
        TRegistro0200& r = *p;
        if (!r.COD_GEN.isEmpty()) {
            r.COD_GEN = PreencheZeros(r.COD_GEN, 2);
            Check(CodGeneroValido(r.COD_GEN),
                  QStringLiteral("(0-0200) O código do gênero \"%s\" digitado é inválido! Produto %s %s"),
                  {r.COD_GEN, r.COD_BARRA, r.DESCR_ITEM});
        }
        linha.L(u"0200").L(r.COD_ITEM).L(r.DESCR_ITEM).L(r.COD_BARRA).L(r.COD_ANT_ITEM).L(r.UNID_INV);
        linha.L(EfdTipoItemToStr(r.TIPO_ITEM)).L(r.COD_NCM).L(r.EX_IPI).L(r.COD_GEN).L(r.COD_LST);
        linha.Campo(VLFill(r.ALIQ_ICMS, 0, 2));
        if (DT_INI >= kInicioCEST) linha.L(r.CEST);
        Linha(linha, OnWriteRegistro0200);
        WriteRegistro0205(r);
        WriteRegistro0206(r);
        WriteRegistro0210(r);
        WriteRegistro0220(r);
        WriteRegistro0221(r);
    }
    Registro0200Count += reg.Registro0200.Count();
    LinhaDeEvento(OnAfterWriteRegistro0200);
}

void TBloco_0::WriteRegistro0205(TRegistro0200& reg) {
    for (const auto& p : reg.Registro0205)
        Linha(TLinhaTXT(*this)
                  .L(u"0205")
                  .L(p->DESCR_ANT_ITEM)
                  .L(p->DT_INI)
                  .L(p->DT_FIN)
                  .L(p->COD_ANT_ITEM)
                  .Texto());
    Registro0205Count += reg.Registro0205.Count();
}

void TBloco_0::WriteRegistro0206(TRegistro0200& reg) {
    LinhaDeEvento(OnBeforeWriteRegistro0206);
    for (const auto& p : reg.Registro0206)
        Linha(LFill("0206") + LFill(p->COD_COMB), OnWriteRegistro0206);
    Registro0206Count += reg.Registro0206.Count();
    LinhaDeEvento(OnAfterWriteRegistro0206);
}

void TBloco_0::WriteRegistro0210(TRegistro0200& reg) {
    for (const auto& p : reg.Registro0210)
        Linha(LFill("0210") + LFill(p->COD_ITEM_COMP) + DFill(p->QTD_COMP, 6) + DFill(p->PERDA, 4));
    Registro0210Count += reg.Registro0210.Count();
}

void TBloco_0::WriteRegistro0220(TRegistro0200& reg) {
    const bool comBarra = FRegistro0000->COD_VER >= vlVersao115;
    for (const auto& p : reg.Registro0220) {
        QString linha = LFill("0220") + LFill(p->UNID_CONV) + DFill(p->FAT_CONV, 6);
        if (comBarra) linha += LFill(p->COD_BARRA);
        Linha(linha);
    }
    Registro0220Count += reg.Registro0220.Count();
}

void TBloco_0::WriteRegistro0221(TRegistro0200& reg) {
    if (FRegistro0000->COD_VER < vlVersao116) return;
    for (const auto& p : reg.Registro0221)
        Linha(LFill("0221") + LFill(p->COD_ITEM_ATOMICO) + DFill(p->QTDE_CONTIDA, 6));
    Registro0221Count += reg.Registro0221.Count();
}

void TBloco_0::WriteRegistro0300(TRegistro0001& reg) {
    if (DT_INI < kInicio0300) return;
    for (const auto& p : reg.Registro0300) {
        TRegistro0300& r = *p;
        Linha(LFill("0300") + LFill(r.COD_IND_BEM) + LFill(r.IDENT_MERC, 1) + LFill(r.DESCR_ITEM) +
              LFill(r.COD_PRNC) + LFill(r.COD_CTA) + DFill(r.NR_PARC, 0));
        WriteRegistro0305(r);
    }
    Registro0300Count += reg.Registro0300.Count();
}

void TBloco_0::WriteRegistro0305(TRegistro0300& reg) {
    const TRegistro0305& r = reg.Registro0305;
    if (r.COD_CCUS.isEmpty() || r.FUNC.isEmpty()) return;
    Linha(LFill("0305") + LFill(r.COD_CCUS) + LFill(r.FUNC) + DFill(r.VIDA_UTIL, 0));
    ++Registro0305Count;
}

void TBloco_0::WriteRegistro0400(TRegistro0001& reg) {
    for (const auto& p : reg.Registro0400)
        Linha(LFill("0400") + LFill(p->COD_NAT) + LFill(p->DESCR_NAT));
    Registro0400Count += reg.Registro0400.Count();
}

void TBloco_0::WriteRegistro0450(TRegistro0001& reg) {
    for (const auto& p : reg.Registro0450)
        Linha(LFill("0450") + LFill(p->COD_INF) + LFill(p->TXT));
    Registro0450Count += reg.Registro0450.Count();
}

void TBloco_0::WriteRegistro0460(TRegistro0001& reg) {
    for (const auto& p : reg.Registro0460)
        Linha(LFill("0460") + LFill(p->COD_OBS) + LFill(p->TXT));
    Registro0460Count += reg.Registro0460.Count();
}

void TBloco_0::WriteRegistro0500(TRegistro0001& reg) {
    if (DT_INI < kInicio0300) return;
    LinhaDeEvento(OnBeforeWriteRegistro0500);
    for (const auto& p : reg.Registro0500) {
        const TRegistro0500& r = *p;
        Check(!r.COD_NAT_CC.isEmpty() && QStringLiteral("01,02,03,04,05,09,10,99").contains(r.COD_NAT_CC),
              QStringLiteral(
                  "(0-0500) O código da natureza da conta/grupo de contas \"%s\" digitado é inválido!"),
              {r.COD_NAT_CC});
        Check(r.IND_CTA == QLatin1String("S") || r.IND_CTA == QLatin1String("A"),
              QStringLiteral("(0-0500) O indicador \"%s\" do tipo de conta, deve ser informado  S ou A!"),
              {r.IND_CTA});
        Linha(LFill("0500") + LFill(r.DT_ALT) + LFill(r.COD_NAT_CC, 2) + LFill(r.IND_CTA, 1) +
                  LFill(r.NIVEL) + LFill(r.COD_CTA) + LFill(r.NOME_CTA),
              OnWriteRegistro0500);
    }
    Registro0500Count += reg.Registro0500.Count();
    LinhaDeEvento(OnAfterWriteRegistro0500);
}

void TBloco_0::WriteRegistro0600(TRegistro0001& reg) {
    LinhaDeEvento(OnBeforeWriteRegistro0600);
    for (const auto& p : reg.Registro0600)
        Linha(LFill("0600") + LFill(p->DT_ALT) + LFill(p->COD_CCUS) + LFill(p->CCUS), OnWriteRegistro0600);
    Registro0600Count += reg.Registro0600.Count();
    LinhaDeEvento(OnAfterWriteRegistro0600);
}

void TBloco_0::WriteRegistro0990() {
    if (!FRegistro0990) return;
    ++FRegistro0990->QTD_LIN_0; // the 0990 line itself
    LinhaDeEvento(OnBeforeWriteRegistro0990);
    AddRegistro(LFill("0990") + LFill(FRegistro0990->QTD_LIN_0, 0), OnWriteRegistro0990);
    LinhaDeEvento(OnAfterWriteRegistro0990);
}

} // namespace qelt::sped
