// The probe's data modules.
extern TDados* Dados;
extern TdmNFe* dmNFe;
